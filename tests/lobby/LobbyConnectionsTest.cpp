// The connection rules on their own: events of the two attempts fed in every order that matters,
// without a server, and the outcome the app is told.
#include "lobby/LobbyConnections.h"

#include "CaseName.h"
#include "lobby/ConnectionLobbyClient.h"
#include "shell/BuildSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// Records what the rules tell the app, one line per event.
class RecordedEvents : public LobbyEvents {
public:
    // The rules get a reference to this one default-built record, so all cases start from the same
    // stored user.
    const UserInfoClient& StoredUser() const override { return mUser; }
    QString StoredToken() const override { return {}; }
    void OnLoginToken(const QString& token) override { Log("token " + token.toStdString()); }
    void OnLoginComplete(ConnectionLobbyClient* client) override {
        Log("login " + std::to_string(client->mId));
    }
    void OnUpdateRequired() override { Log("update"); }
    void OnNoConnection() override { Log("no connection"); }
    void OnConnectionLost() override { Log("lost"); }
    // Neither this nor OnServerError writes to the log, so a case cannot notice whether the rules
    // raise them.
    void OnCheckMarket(qint32) override {}
    void OnServerError(int) override {}

    // Grows in call order and is compared as a whole, so an extra, missing or swapped line fails
    // the case.
    std::vector<std::string> mLog;

private:
    void Log(std::string line) { mLog.push_back(std::move(line)); }
    UserInfoClient mUser;
};

enum class Event { Connect, Login, NewerLogin, BadVersion, Disconnect };

// The attempt number indexes mStarted unchecked, so it has to be 0 or 1.
struct Step {
    int attempt;
    Event event;
};

struct RulesCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> told;
    /// Which slots still hold an attempt at the end.
    std::array<bool, 2> kept;
};

using table_cases::PrintTo;

class LobbyConnectionsTest : public testing::TestWithParam<RulesCase> {
protected:
    // Changes the shared settings before the test body's Restart creates the attempts; the
    // destructor puts the defaults back for later tests.
    LobbyConnectionsTest() {
        // Nothing listens: the attempts never hear from a transport, only from the steps.
        BuildSettings::Current().mLobbyServerHost = QStringLiteral("127.0.0.1");
        BuildSettings::Current().mLobbyBasePort = 9;
    }
    ~LobbyConnectionsTest() override {
        // The slots go first, so that ReleaseAll comes after the last attempt has been dropped,
        // whether by a step or here. mStarted must not be used from here on.
        mAttempts = {};
        ConnectionLobbyClient::ReleaseAll();
        BuildSettings::Current() = BuildSettings::Defaults();
    }

    void Run(const Step& step) {
        // Every attempt ever started, so events of dropped ones can be sent too.
        ConnectionLobbyClient* client = mStarted[static_cast<std::size_t>(step.attempt)];
        switch (step.event) {
        case Event::Connect:
            mRules.ConnectionConnect(client);
            break;
        case Event::Login:
        case Event::NewerLogin:
            // The rules get the client and a token but no version as an argument, so the version
            // has to be in the attempt before the call.
            client->mUserInfo.mServerVersion = step.event == Event::Login
                                                   ? NetworkableConfig::Version
                                                   : NetworkableConfig::NextCriticalVersion;
            // The token names its attempt: attempt 1 hands in "t1", which the log shows as "token
            // t1".
            mRules.ConnectionUserInfo(client, QStringLiteral("t%1").arg(step.attempt));
            break;
        case Event::BadVersion:
            mRules.ConnectionBadVersion(client);
            break;
        case Event::Disconnect:
            mRules.ConnectionDisconnect(client);
            break;
        }
    }

    // This and mEvents stand before mRules because members are built in declaration order and
    // mRules is constructed from both.
    LobbyConnections::Attempts mAttempts;
    RecordedEvents mEvents;
    LobbyConnections mRules{mAttempts, mEvents};
    // Plain pointers that own nothing. FirstLoginWins needs them: slot 1 ends up empty there, yet
    // the login of attempt 1 is still sent through mStarted[1].
    std::array<ConnectionLobbyClient*, 2> mStarted{};
};

TEST_P(LobbyConnectionsTest, TellsTheAppTheOutcomeOfTheEventOrder) {
    mRules.Restart();
    // Copied after the restart, which fills the slots, and before the first step, which may empty
    // one.
    mStarted = {mAttempts[0].get(), mAttempts[1].get()};
    for (const Step& step : GetParam().steps) {
        Run(step);
    }
    EXPECT_EQ(mEvents.mLog, GetParam().told);
    // Tells only whether the slot is filled, not by which attempt: after ALostLoginStartsAgain
    // slot 0 may hold another one than mStarted[0].
    EXPECT_EQ(mAttempts[0] != nullptr, GetParam().kept[0]);
    EXPECT_EQ(mAttempts[1] != nullptr, GetParam().kept[1]);
}

using E = Event;
// A login at the app's own version is told as "token t0", then "login 0". A newer one is held
// back: in ANewerServerWaitsAndLosesToTheAppsGeneration attempt 0 leaves no line and attempt 1
// wins. It counts once the other attempt has failed, and then "login 0" comes without a token
// line. With both attempts out, a single refusal is enough for "update"; "no connection" is told
// when neither was refused.
INSTANTIATE_TEST_SUITE_P(
    Orders, LobbyConnectionsTest,
    testing::Values(
        RulesCase{"FirstLoginWins",
                  {{0, E::Connect}, {1, E::Connect}, {0, E::Login}, {1, E::Login}},
                  {"token t0", "login 0"},
                  {true, false}},
        RulesCase{"SecondAttemptMayWin",
                  {{0, E::Connect}, {1, E::Connect}, {1, E::Login}},
                  {"token t1", "login 1"},
                  {false, true}},
        RulesCase{"ANewerServerWaitsAndLosesToTheAppsGeneration",
                  {{0, E::Connect}, {1, E::Connect}, {0, E::NewerLogin}, {1, E::Login}},
                  {"token t1", "login 1"},
                  {false, true}},
        RulesCase{"ANewerServerWinsWhenTheOtherCannotConnect",
                  {{0, E::Connect}, {0, E::NewerLogin}, {1, E::Disconnect}},
                  {"login 0"},
                  {true, false}},
        RulesCase{"ANewerServerWinsOverARefusal",
                  {{0, E::Connect}, {1, E::Connect}, {0, E::NewerLogin}, {1, E::BadVersion}},
                  {"login 0"},
                  {true, false}},
        RulesCase{"TwoRefusalsAskForTheUpdate",
                  {{0, E::Connect}, {1, E::Connect}, {0, E::BadVersion}, {1, E::BadVersion}},
                  {"update"},
                  {false, false}},
        RulesCase{"ARefusalAndALostAttemptAskForTheUpdate",
                  {{0, E::Connect}, {0, E::BadVersion}, {1, E::Disconnect}},
                  {"update"},
                  {false, false}},
        RulesCase{"NoServerOffersOnlyLeaving",
                  {{0, E::Disconnect}, {1, E::Disconnect}},
                  {"no connection"},
                  {false, false}},
        RulesCase{"ALostLoginStartsAgain",
                  {{0, E::Connect}, {0, E::Login}, {0, E::Disconnect}},
                  {"token t0", "login 0", "lost"},
                  {true, false}},
        RulesCase{"AConnectAfterTheOtherLoggedInIsDropped",
                  {{0, E::Connect}, {0, E::Login}, {1, E::Connect}},
                  {"token t0", "login 0"},
                  {true, false}},
        RulesCase{"EventsOfADroppedAttemptAreIgnored",
                  {{0, E::Connect}, {1, E::Connect}, {0, E::Login}, {1, E::Disconnect}},
                  {"token t0", "login 0"},
                  {true, false}}),
    CaseName());

} // namespace
