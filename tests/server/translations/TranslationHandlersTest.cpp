// Translations on the server core, through ENet peers on loopback: what is refused, what is kept,
// the hourly quota, and which translation the existing-translation answer gives.
#include "OperatorRun.h"
#include "SubmissionsFixture.h"
#include "protocol/messages/Translate.h"

#include <gtest/gtest.h>

namespace {

using namespace lobbytest;
using protocol::EnumBadCommand;
using protocol::messages::ExistTranslateReply;
using protocol::messages::ExistTranslateRequest;
using protocol::messages::TranslateReply;
using protocol::messages::TranslateRequest;

constexpr std::int32_t Russian = 30;
constexpr std::int32_t German = 15;
constexpr std::int32_t Arabic = 1;

class TranslationHandlersTest : public SubmissionsFixture {
protected:
    static std::optional<EnumBadCommand> Translate(ExchangePeer& peer,
                                                   const TranslateRequest& translation) {
        const auto answer = peer.Ask<TranslateReply>(translation);
        EXPECT_TRUE(answer.reply || answer.refused);
        return answer.refused;
    }
    // Tells two outcomes apart: an empty text is the server's answer that there is no translation
    // to show, while nullopt means that no reply came. Being refused fails the test, so refusals
    // have to be tested without this helper.
    static std::optional<std::string> Existing(ExchangePeer& peer,
                                               const ExistTranslateRequest& line) {
        const auto answer = peer.Ask<ExistTranslateReply>(line);
        EXPECT_FALSE(answer.refused);
        return answer.reply ? std::optional(answer.reply->text) : std::nullopt;
    }
    /// Runs an operator command of korvana-lobbyd on the server's database; its exit status.
    int Operate(std::vector<std::string> args) {
        // The command runs as a process of its own, and --db points it at the database the running
        // server uses.
        args.insert(args.end(), {"--db", mServer->Config().databasePath});
        return RunLobbyd(args, mDir.path()).status;
    }
    std::size_t KeptTranslations() {
        // As the server is stopped here, this has to be the last step of a test.
        mServer->Stop();
        return Ok(mServer->Stores().Translations().List(std::nullopt)).size();
    }
};

TEST_F(TranslationHandlersTest, TranslationsOutsideTheLimitsAreRefusedAndNotKept) {
    StartServer();
    // Section 0 has entries 0 to words - 1, so the count itself is the first entry past the table.
    const std::int32_t words = ShippedLines(0);
    ASSERT_GT(words, 0);
    struct Case {
        const char* name;
        TranslateRequest translation;
        bool kept;
    };
    // Each row gives language, section, entry and text. Sections 0 to 10 and languages 0 to 42
    // pass, and a text may have 1 to 1000 bytes. Entry 1 of section 0 is refused because its
    // English line is empty, so an accepted case must use an entry that has English text, such as
    // 0 or 4. The right-to-left mark is accepted but the override is not, and a line feed is
    // refused here although reports may contain one.
    const Case cases[] = {
        {"FirstEntry", {Russian, 0, 0, "Да"}, true},
        {"RightToLeftMark", {Arabic, 0, 0, "\u200Fنعم"}, true},
        {"LastEntry", {Russian, 0, words - 1, "Да"}, true},
        {"LanguageWithoutTables", {22, 10, 0, "はい"}, true},
        {"LanguageZero", {0, 0, 0, "Ja"}, true},
        {"OneThousandBytes", {Russian, 0, 4, std::string(1000, 'a')}, true},
        {"LastSection", {Russian, 10, 0, "x"}, true},
        {"EntryPastTheTable", {Russian, 0, words, "Да"}, false},
        {"NegativeEntry", {Russian, 0, -1, "Да"}, false},
        {"SectionEleven", {Russian, 11, 0, "Да"}, false},
        {"NegativeSection", {Russian, -1, 0, "Да"}, false},
        {"LanguageFortyThree", {43, 0, 0, "Да"}, false},
        {"NegativeLanguage", {-1, 0, 0, "Да"}, false},
        {"EmptyText", {Russian, 0, 0, ""}, false},
        {"OneThousandAndOneBytes", {Russian, 0, 0, std::string(1001, 'a')}, false},
        {"LineFeed", {Russian, 0, 0, "Да\nНет"}, false},
        {"NotUtf8", {Russian, 0, 0, "\xD0"}, false},
        {"AnEmptyEnglishLine", {Russian, 0, 1, "Да"}, false},
        {"Nul", {Russian, 0, 0, std::string("Д\0а", 4)}, false},
        {"NextLine", {Russian, 0, 0, "Да\u0085Нет"}, false},
        {"LineSeparator", {Russian, 0, 0, "Да\u2028Нет"}, false},
        {"RightToLeftOverride", {Russian, 0, 0, "\u202EДа"}, false},
        {"Csi", {Russian, 0, 0, "\u009B2J"}, false},
    };
    std::size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Translate(*mFirst, c.translation),
                  c.kept ? std::nullopt : std::optional(EnumBadCommand::BadData));
        kept += c.kept ? 1 : 0;
    }
    // Asking for a translation has limits on language, section and entry too. Each line breaks one
    // of them: the entry, the section, then the language.
    for (const ExistTranslateRequest line :
         {ExistTranslateRequest{Russian, 0, words}, ExistTranslateRequest{Russian, 11, 0},
          ExistTranslateRequest{43, 0, 0}}) {
        EXPECT_EQ(mFirst->Ask<ExistTranslateReply>(line).refused, EnumBadCommand::BadData);
    }
    // Seven cases are marked as kept, and the store must hold exactly that many.
    EXPECT_EQ(KeptTranslations(), kept);
}

TEST_F(TranslationHandlersTest, TheExistingTranslationIsTheNewestAnOperatorDidNotHide) {
    StartServer();
    const ExistTranslateRequest yes{Russian, 0, 9};
    EXPECT_EQ(Existing(*mFirst, yes), "");
    ASSERT_EQ(Translate(*mFirst, {Russian, 0, 9, "Да"}), std::nullopt);
    // The second user is shown the first one's translation, so the answer does not depend on who
    // asks.
    EXPECT_EQ(Existing(*mSecond, yes), "Да");
    ASSERT_EQ(Translate(*mSecond, {Russian, 0, 9, "Ага"}), std::nullopt);
    ASSERT_EQ(Translate(*mSecond, {German, 0, 9, "Ja"}), std::nullopt);
    // The newer text for the same line replaces the older one in the answer, and the German one
    // added after it does not interfere.
    EXPECT_EQ(Existing(*mFirst, yes), "Ага");
    EXPECT_EQ(Existing(*mFirst, {Russian, 0, 11}), "");
    EXPECT_EQ(Existing(*mFirst, {German, 0, 9}), "Ja");

    // The operator hides from another process while the server runs.
    EXPECT_EQ(Operate({"hide-translation", "2"}), 0);
    EXPECT_EQ(Existing(*mFirst, yes), "Да");
    EXPECT_EQ(Operate({"hide-translation", "1"}), 0);
    EXPECT_EQ(Existing(*mFirst, yes), "");
    // A number that no translation has makes the command exit with 1, and the German translation
    // is still shown afterwards.
    EXPECT_EQ(Operate({"hide-translation", "99"}), 1);
    EXPECT_EQ(Existing(*mFirst, {German, 0, 9}), "Ja");
}

TEST_F(TranslationHandlersTest, EachUserHasAnHourlyQuotaOfTranslations) {
    StartServer([](server::ServerConfig& config) { config.translationsPerHour = 2; });
    EXPECT_EQ(Translate(*mFirst, {Russian, 0, 0, "a"}), std::nullopt);
    EXPECT_EQ(Translate(*mFirst, {Russian, 0, 4, "b"}), std::nullopt);
    // The quota of 2 is used up, so even a line nobody has translated yet is refused.
    EXPECT_EQ(Translate(*mFirst, {Russian, 0, 9, "c"}), EnumBadCommand::ServerIsBusy);
    EXPECT_EQ(Existing(*mFirst, {Russian, 0, 9}), "") << "a refused one is not kept";
    EXPECT_EQ(Translate(*mSecond, {Russian, 0, 9, "c"}), std::nullopt);
    // Both of the first user's translations are now exactly an hour old and no longer count.
    mNow = Start + 3600;
    EXPECT_EQ(Translate(*mFirst, {Russian, 0, 11, "d"}), std::nullopt);
    // "a", "b" and "d" from the first user and "c" from the second. The first user's own "c" was
    // refused and is not among them.
    EXPECT_EQ(KeptTranslations(), 4U);
}

} // namespace
