// The lobby's bounds on what clients can make it keep, on the server core with a clock the test
// moves: new users (on both backends), offers, reports, translations, counters and the database's
// size, and the store failures between them.
#include "ExchangePeer.h"
#include "StoresFixture.h"
#include "TestDatabase.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/TeamsLike.h"
#include "protocol/messages/Translate.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

// The clock's first reading, in seconds. Tests set later times from it, such as Start + 3600 for
// an hour on.
constexpr std::int32_t Start = 500'000'000;

class LobbyLimitsTest : public testing::Test {
protected:
    // The backend is chosen here and not in a constructor, where a derived class's Kind() would
    // not be called yet. Skipping in SetUp also keeps the test's body from running.
    void SetUp() override {
        mDatabase = std::make_unique<TestDatabase>(Kind());
        if (!mDatabase->Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
    }

    /// The backend the server keeps its stores on.
    virtual Backend Kind() const { return Backend::Sqlite; }

    // `adjust` runs last, so a test can override each setting made here. The request budget is
    // taken out of play first, because exceeding it is answered with ServerIsBusy as well and
    // would blur which limit was hit.
    template <typename Adjust> void StartServer(Adjust adjust) {
        server::ServerConfig config = TestConfig(mDatabase->Location());
        config.rateLimit = 0;
        adjust(config);
        // The server reads the time on its own thread while the test moves it, hence the atomic.
        // The lambda holds `this`, so the fixture's clock has to outlive the server.
        mServer = std::make_unique<InProcessServer>(config, [this] { return mNow.load(); });
        mPeer = std::make_unique<TestPeer>();
        ASSERT_TRUE(mPeer->Connect(mServer->BasePort()));
    }

    /// The login of `device`: its reply, or the refusal's code.
    Answer<LoginReply> LogIn(const std::string& device) {
        // Goes through the peer of StartServer, so one connection can log in as many devices in
        // turn.
        return ExchangePeer::Read<LoginReply>(mPeer->Ask(Login().Device(device).Build()));
    }

    /// How many lines of the server's log hold `text`.
    std::size_t LogLines(const std::string& text) const {
        return Occurrences(mServer->Log(), text);
    }

    /// Runs `sql` on the database through a connection of its own.
    void Exec(const std::string& sql) const {
        // Opens the configured path as a SQLite file, which limits this helper to tests on that
        // backend.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(mServer->Config().databasePath.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Members are destroyed from the last to the first: the peer, then the server, then the clock
    // it reads and the database it uses.
    std::unique_ptr<TestDatabase> mDatabase;
    std::atomic<std::int32_t> mNow{Start};
    std::unique_ptr<InProcessServer> mServer;
    std::unique_ptr<TestPeer> mPeer;
};

TEST_F(LobbyLimitsTest, AFailedUserCreationLeavesTheNextFirstLoginsWorking) {
    StartServer([](server::ServerConfig&) {});
    // ABORT undoes the failing insert alone. The trigger stays in force for new users until it is
    // dropped.
    Exec("CREATE TRIGGER full BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'no room'); END");
    EXPECT_EQ(LogIn("device-a").refused, EnumBadCommand::InnerError);
    Exec("DROP TRIGGER full");
    // The device that failed comes last: its failed creation must have left nothing behind that
    // blocks a second try.
    for (const char* device : {"device-b", "device-c", "device-a"}) {
        EXPECT_TRUE(LogIn(device).reply) << device << " first logins work again at once";
    }
}

TEST_F(LobbyLimitsTest, TheExchangeKeepsALimitedNumberOfOffers) {
    StartServer([](server::ServerConfig& c) { c.maxOffers = 2; });
    ExchangePeer first(mServer->BasePort(), "device-a");
    ExchangePeer second(mServer->BasePort(), "device-b");
    ASSERT_TRUE(first.List(OfferToList("one")).reply);
    ASSERT_TRUE(second.List(OfferToList("two")).reply);
    // Each user has listed one offer only, so both refusals show that the two places are shared by
    // all sellers.
    EXPECT_EQ(first.List(OfferToList("three")).refused, EnumBadCommand::ServerIsBusy);
    EXPECT_EQ(second.List(OfferToList("three")).refused, EnumBadCommand::ServerIsBusy);
}

TEST_F(LobbyLimitsTest, AllUsersTogetherSendALimitedNumberOfReportsAndTranslationsAnHour) {
    StartServer([](server::ServerConfig& c) {
        c.allReportsPerHour = 2;
        c.allTranslationsPerHour = 2;
    });
    ExchangePeer first(mServer->BasePort(), "device-a");
    ExchangePeer second(mServer->BasePort(), "device-b");
    EXPECT_TRUE(first.Ask<FixReply>(FixRequest{15, -1, 10, "one"}).reply);
    EXPECT_TRUE(second.Ask<FixReply>(FixRequest{15, -1, 10, "two"}).reply);
    // The first user has sent one report so far and is refused for the sum of both users' reports.
    EXPECT_EQ(first.Ask<FixReply>(FixRequest{15, -1, 10, "three"}).refused,
              EnumBadCommand::ServerIsBusy);
    // Translations have a count of their own: the reports' limit is already used up here, and two
    // translations still pass.
    EXPECT_TRUE(first.Ask<TranslateReply>(TranslateRequest{30, 0, 0, "Да"}).reply);
    EXPECT_TRUE(second.Ask<TranslateReply>(TranslateRequest{30, 0, 4, "Нет"}).reply);
    EXPECT_EQ(second.Ask<TranslateReply>(TranslateRequest{30, 0, 9, "Ага"}).refused,
              EnumBadCommand::ServerIsBusy);
    // The two reports were taken at Start, so exactly 3600 seconds later they no longer count.
    mNow = Start + 3600;
    EXPECT_TRUE(second.Ask<FixReply>(FixRequest{15, -1, 10, "three"}).reply);
}

TEST_F(LobbyLimitsTest, AnEnemyLineupKeepsALimitedNumberOfCounters) {
    StartServer([](server::ServerConfig& c) { c.maxCountersPerEnemy = 2; });
    ExchangePeer voter(mServer->BasePort(), "device-a");
    constexpr std::int64_t Enemy = 0b11111;
    // A vote is not answered: the answer to the lineups' question after it shows it was served,
    // after the refusal when it was refused.
    struct Served {
        std::optional<EnumBadCommand> refused;
        std::size_t counters = 0;
    };
    // Answers come in the order of the requests. A refused vote therefore puts its BadCommand
    // where Ask expects the lineups, and their reply is the next frame to receive. A reply that is
    // missing or misshapen counts as 99, a number no check expects.
    const auto vote = [&](std::int64_t team, bool isLike = true) {
        protocol::Writer writer;
        TeamsLike{Enemy, team, false, isLike}.Write(writer);
        voter.Peer().Send(writer);
        auto answer = voter.Ask<ColliseumTeamsReply>(ColliseumTeamsRequest{Enemy, false});
        Served served{answer.refused};
        if (answer.refused) {
            answer = ExchangePeer::Read<ColliseumTeamsReply>(voter.Peer().Receive());
        }
        served.counters = answer.reply ? answer.reply->counters.size() : 99;
        return served;
    };
    // The five set bits are moved by five places each time, so no two values share a bit: 31 << 5
    // is 992, 31 << 10 is 31744.
    constexpr std::int64_t First = 0b11111 << 5, Second = 0b11111 << 10, Third = 0b11111 << 15;
    EXPECT_EQ(vote(First).counters, 1U);
    EXPECT_EQ(vote(Second).counters, 2U);
    const Served third = vote(Third);
    EXPECT_EQ(third.refused, EnumBadCommand::ServerIsBusy);
    EXPECT_EQ(third.counters, 2U);
    // A vote the other way on the first counter adds none, so it passes although both places are
    // taken.
    const Served again = vote(First, false);
    EXPECT_EQ(again.refused, std::nullopt) << "a vote on a counter already there is taken";
    EXPECT_EQ(again.counters, 2U);
}

TEST_F(LobbyLimitsTest, ADatabaseAtItsSizeRefusesWhatWouldGrowItAndGoesOnAnswering) {
    // A database file is larger than one byte from the start, so the limit is in force before the
    // first request.
    StartServer([](server::ServerConfig& c) { c.maxDatabaseBytes = 1; });
    ExchangePeer seller(mServer->BasePort(), "device-a");
    ASSERT_TRUE(seller.Ready()) << "a user fits in the file's room";
    // A text of 4096 bytes can't fit into the room left in a 4 KiB page, so listing it needs more
    // space, unlike the small row of a user.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seller.List(OfferToList(std::string(4096, 'x'))).refused,
                  EnumBadCommand::ServerIsBusy);
    }
    EXPECT_TRUE(seller.Ask<CheckMarketReply>(CheckMarketRequest{}).reply) << "reads go on";
    // Three refusals share one line in the log, so a client that keeps trying can't fill it.
    EXPECT_EQ(LogLines("limit reached: database size"), 1U);
    EXPECT_EQ(LogLines("ERROR"), 0U) << "a full database is a limit, not a fault";
}

/// The limits on new users, on each backend: on PostgreSQL they are counted in the database.
class NewUserLimitsTest : public LobbyLimitsTest, public testing::WithParamInterface<Backend> {
protected:
    // The suite's parameter picks the database that SetUp creates.
    Backend Kind() const override { return GetParam(); }
};

TEST_P(NewUserLimitsTest, OneAddressMakesALimitedNumberOfNewUsersAnHour) {
    StartServer([](server::ServerConfig& c) { c.newUsersPerAddressPerHour = 2; });
    ASSERT_TRUE(LogIn("device-a").reply);
    ASSERT_TRUE(LogIn("device-b").reply);
    for (const char* device : {"device-c", "device-d", "device-e"}) {
        EXPECT_EQ(LogIn(device).refused, EnumBadCommand::ServerIsBusy) << device;
    }
    EXPECT_TRUE(LogIn("device-a").reply) << "a known device is no new user";
    EXPECT_EQ(LogLines("limit reached: new users per address"), 1U) << "once a spell";
    // The limit's edge: users made at Start still count after 3599 seconds and stop counting after
    // 3600.
    mNow = Start + 3599;
    EXPECT_EQ(LogIn("device-c").refused, EnumBadCommand::ServerIsBusy);
    mNow = Start + 3600;
    EXPECT_TRUE(LogIn("device-c").reply) << "an hour after the first";
}

TEST_P(NewUserLimitsTest, AllAddressesTogetherMakeALimitedNumberOfNewUsersAMinute) {
    StartServer([](server::ServerConfig& c) { c.newUsersPerMinute = 3; });
    // All the logins come from one address, so the test settings' limit per address has to leave
    // room for four new users.
    for (const char* device : {"device-a", "device-b", "device-c"}) {
        ASSERT_TRUE(LogIn(device).reply) << device;
    }
    EXPECT_EQ(LogIn("device-d").refused, EnumBadCommand::ServerIsBusy);
    mNow = Start + 60;
    EXPECT_TRUE(LogIn("device-d").reply);
}

KORVANA_ON_EVERY_BACKEND(NewUserLimitsTest);

} // namespace
