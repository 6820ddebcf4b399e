// Reports and research corrections on the server core, through ENet peers on loopback: what is
// refused, what is kept, and each user's hourly quota.
#include "SubmissionsFixture.h"
#include "protocol/messages/Fix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace lobbytest;
using protocol::EnumBadCommand;
using protocol::messages::AcademyItemFixPrerequisite;
using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixReply;
using protocol::messages::FixRequest;

constexpr std::int32_t HeroesPage = 15;
constexpr std::int32_t English = 10;
constexpr std::int32_t EconomyPage = 3;

class ReportHandlersTest : public SubmissionsFixture {
protected:
    // Gives nothing when the report was accepted. The check inside is needed because no answer at
    // all would otherwise look the same as acceptance.
    static std::optional<EnumBadCommand> Report(ExchangePeer& peer, const FixRequest& report) {
        const auto answer = peer.Ask<FixReply>(report);
        EXPECT_TRUE(answer.reply || answer.refused);
        return answer.refused;
    }
    /// What the server kept, once it has stopped.
    std::size_t KeptReports() {
        // Stopping the server makes this the last step of a test, as no peer gets an answer
        // afterwards. Reports and corrections are added up, so one total serves tests that send
        // either kind or both.
        mServer->Stop();
        return Ok(mServer->Stores().Reports().Reports()).size() +
               Ok(mServer->Stores().Reports().Corrections()).size();
    }
};

TEST_F(ReportHandlersTest, ReportsOutsideTheLimitsAreRefusedAndNotKept) {
    StartServer();
    // "kept" is used twice: it picks the answer expected for the case, and it adds to the number
    // the store must hold at the end.
    struct Case {
        const char* name;
        FixRequest report;
        bool kept;
    };
    const Case cases[] = {
        {"OneCharacter", {HeroesPage, -1, English, "x"}, true},
        {"TwoThousandBytes", {HeroesPage, 3, English, std::string(2000, 'a')}, true},
        {"LineFeedsAndTabs", {HeroesPage, 3, English, "wrong:\n\tmight"}, true},
        {"LanguageZero", {HeroesPage, -1, 0, "x"}, true},
        {"LanguageFortyTwo", {HeroesPage, -1, 42, "x"}, true},
        {"PageNone", {0, -1, English, "x"}, true},
        {"EmptyText", {HeroesPage, -1, English, ""}, false},
        {"TwoThousandAndOneBytes", {HeroesPage, -1, English, std::string(2001, 'a')}, false},
        {"NotUtf8", {HeroesPage, -1, English, "\xC3\x28"}, false},
        {"TerminalEscape", {HeroesPage, -1, English, "\x1B[31mred"}, false},
        {"Nul", {HeroesPage, -1, English, std::string("a\0b", 3)}, false},
        {"CarriageReturn", {HeroesPage, -1, English, "a\r\nb"}, false},
        {"Csi", {HeroesPage, -1, English, "\u009B31mred"}, false},
        {"OperatingSystemCommand", {HeroesPage, -1, English, "\u009D0;title\u009C"}, false},
        {"NextLine", {HeroesPage, -1, English, "a\u0085b"}, false},
        {"LineSeparator", {HeroesPage, -1, English, "a\u2028b"}, false},
        {"RightToLeftOverride", {HeroesPage, -1, English, "\u202Etxt.exe"}, false},
        {"LanguageMinusOne", {HeroesPage, -1, -1, "x"}, false},
        {"LanguageFortyThree", {HeroesPage, -1, 43, "x"}, false},
        {"NegativePage", {-1, -1, English, "x"}, false},
        {"ItemBelowMinusOne", {HeroesPage, -2, English, "x"}, false},
    };
    std::size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refused = Report(*mFirst, c.report);
        // The code matters too: a refusal because the quota was used up would be ServerIsBusy and
        // fail the case.
        EXPECT_EQ(refused, c.kept ? std::nullopt : std::optional(EnumBadCommand::BadData));
        kept += c.kept ? 1 : 0;
    }
    // Six cases are marked as kept. A report that was refused but stored all the same would raise
    // the store's total above that.
    EXPECT_EQ(KeptReports(), kept);
}

// An acceptable correction to start from. Most cases below change one field of it, so a refusal
// can be put down to that field.
AcademyItemFixRequest Correction() {
    AcademyItemFixRequest correction;
    correction.pageType = EconomyPage;
    correction.nameId = 0;
    correction.value = 2.0f;
    correction.academyLevel = 1;
    correction.food = 900;
    return correction;
}

template <typename Change> AcademyItemFixRequest CorrectionWith(Change change) {
    AcademyItemFixRequest correction = Correction();
    change(correction);
    return correction;
}

TEST_F(ReportHandlersTest, CorrectionsOutsideWhatTheFormTakesAreRefusedAndNotKept) {
    StartServer();
    using C = AcademyItemFixRequest;
    // The valid name ids run from 0 to names - 1, so the count itself is the first one outside. It
    // must be above zero, or the case at the top of the bounds would send -1.
    const std::int32_t names = ShippedLines(1);
    ASSERT_GT(names, 0);
    const AcademyItemFixPrerequisite need{EconomyPage, 1, 2};
    struct Case {
        const char* name;
        C correction;
        bool kept;
    };
    // NaN has a case of its own because it compares false with every number: a check written as
    // "below 0 or above a billion" would let it through.
    const Case cases[] = {
        {"AsTheFormSendsIt", Correction(), true},
        {"EveryBoundAtItsTop", CorrectionWith([&](C& c) {
             c.nameId = names - 1;
             c.value = 1e9f;
             c.academyLevel = 25;
             c.food = c.stone = c.wood = c.ore = c.gold = 999'999'999;
             c.archaicTomes = c.anima = c.might = c.technolabes = 999'999'999;
             // The longest time accepted is 9999 days, 23 hours and 59 minutes, or 863,999,940
             // seconds. The refused case puts 60 minutes in place of 59 and so comes to
             // 864,000,000, one minute more.
             c.timeSeconds = 9999 * 86400 + 23 * 3600 + 59 * 60;
             c.prerequisites = {need, need, need, need};
         }),
         true},
        {"AcademyLevelTwentySix", CorrectionWith([](C& c) { c.academyLevel = 26; }), false},
        {"NegativeFood", CorrectionWith([](C& c) { c.food = -1; }), false},
        {"StoneOfABillion", CorrectionWith([](C& c) { c.stone = 1'000'000'000; }), false},
        {"NegativeTechnolabes", CorrectionWith([](C& c) { c.technolabes = -5; }), false},
        {"TimePastTheForm",
         CorrectionWith([](C& c) { c.timeSeconds = 9999 * 86400 + 23 * 3600 + 60 * 60; }), false},
        {"NegativeValue", CorrectionWith([](C& c) { c.value = -0.5f; }), false},
        {"ValueAboveABillion", CorrectionWith([](C& c) { c.value = 2e9f; }), false},
        {"ValueNotANumber",
         CorrectionWith([](C& c) { c.value = std::numeric_limits<float>::quiet_NaN(); }), false},
        {"ValueInfinite",
         CorrectionWith([](C& c) { c.value = std::numeric_limits<float>::infinity(); }), false},
        {"NegativeLevelIndex", CorrectionWith([](C& c) { c.levelIndex = -1; }), false},
        {"NegativePage", CorrectionWith([](C& c) { c.pageType = -1; }), false},
        {"NameIdPastTheResearchNames", CorrectionWith([&](C& c) { c.nameId = names; }), false},
        {"MorePrerequisitesThanSlots", CorrectionWith([&](C& c) {
             c.prerequisites = {need, need, need, need, need};
         }),
         false},
        {"PrerequisiteNamingNoResearch", CorrectionWith([&](C& c) {
             // The second number is the name id, here the first one past the end. The page and the
             // level are acceptable, so only the id can cause the refusal.
             c.prerequisites = {{EconomyPage, names, 1}};
         }),
         false},
        {"PrerequisiteOfANegativeLevel", CorrectionWith([](C& c) {
             c.prerequisites = {{EconomyPage, 1, -1}};
         }),
         false},
    };
    std::size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Correct(*mFirst, c.correction),
                  c.kept ? std::nullopt : std::optional(EnumBadCommand::BadData));
        kept += c.kept ? 1 : 0;
    }
    EXPECT_EQ(KeptReports(), kept);
}

TEST_F(ReportHandlersTest, EachUserHasAnHourlyQuotaOfReportsAndCorrectionsTogether) {
    // With a quota of 3, a report, a correction and a second report use it up.
    StartServer([](server::ServerConfig& config) { config.reportsPerHour = 3; });
    const FixRequest report{HeroesPage, -1, English, "x"};
    EXPECT_EQ(Report(*mFirst, report), std::nullopt);
    EXPECT_EQ(Correct(*mFirst, Correction()), std::nullopt);
    mNow = Start + 10;
    EXPECT_EQ(Report(*mFirst, report), std::nullopt);
    // Both kinds are now refused, which shows that they draw on one quota and not on one each.
    EXPECT_EQ(Report(*mFirst, report), EnumBadCommand::ServerIsBusy);
    EXPECT_EQ(Correct(*mFirst, Correction()), EnumBadCommand::ServerIsBusy);
    EXPECT_EQ(Report(*mSecond, report), std::nullopt) << "another user's quota is their own";

    // One second short of the hour, the first two still count.
    mNow = Start + 3599;
    EXPECT_EQ(Report(*mFirst, report), EnumBadCommand::ServerIsBusy);
    // An entry stops counting when it is exactly 3600 seconds old. Only the one from Start + 10 is
    // left, so two more fit and the third is refused. The three refused attempts in between cannot
    // have counted, or there would be no room here.
    mNow = Start + 3600;
    EXPECT_EQ(Report(*mFirst, report), std::nullopt) << "the first two are an hour old";
    EXPECT_EQ(Report(*mFirst, report), std::nullopt);
    EXPECT_EQ(Report(*mFirst, report), EnumBadCommand::ServerIsBusy);
    // Five from the first user, three before the hour was up and two after, and one from the
    // second.
    EXPECT_EQ(KeptReports(), 6U);
}

TEST_F(ReportHandlersTest, OnlyALoggedInPeerMayReport) {
    StartServer();
    TestPeer stranger;
    ASSERT_TRUE(stranger.Connect(mServer->BasePort()));
    protocol::Writer writer;
    // The same report is accepted from a logged-in peer in the limits test, so the refusal comes
    // from the missing login and not from the content.
    ASSERT_TRUE((FixRequest{HeroesPage, -1, English, "x"}.Write(writer)));
    EXPECT_EQ(BadCommandCode(stranger.Ask(writer)), EnumBadCommand::BadData);
    EXPECT_EQ(KeptReports(), 0U);
}

} // namespace
