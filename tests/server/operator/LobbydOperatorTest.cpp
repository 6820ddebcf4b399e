// The operator's commands of the real korvana-lobbyd on the database of a running server: the
// lists, and the export of a language's translations into text tables, on a copy of the shipped
// tables.
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "OperatorRun.h"
#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/Translate.h"
#include "server/translations/ShippedTexts.h"

#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

using namespace lobbytest;
using namespace protocol::messages;

// The same number names the tables and the export's argument, as in words_30.txt and
// export-translations 30.
constexpr std::int32_t Russian = 30;
/// A language the app ships no tables of.
constexpr std::int32_t Japanese = 22;

// Each test gets a server on its own copy of the tables and a peer that is ready to ask. Operate
// runs the commands on that same database and folder while the server is still up.
class LobbydOperatorTest : public LobbydFixture {
protected:
    void SetUp() override {
        // One test exports over this folder, so it must not be the default texts folder itself.
        std::filesystem::copy(server::DefaultTextsDir(), mTexts);
        mLobbyd = Launch({"--texts-dir", mTexts.string()});
        ASSERT_TRUE(mLobbyd->WaitListening(kStartTimeout)) << mLobbyd->Log();
        mPeer = std::make_unique<ExchangePeer>(mPort, "device-a");
        ASSERT_TRUE(mPeer->Ready());
    }

    // Waits for the reply before returning, so translations are numbered in the order of the
    // calls. The test that hides number 5 counts on this.
    void Translate(const TranslateRequest& translation) {
        EXPECT_TRUE(mPeer->Ask<TranslateReply>(translation).reply) << translation.text;
    }
    OperatorRun Operate(std::vector<std::string> args) {
        // Appended to each command, so it works on the running server's database and on the copied
        // tables.
        args.insert(args.end(), {"--db", mDatabase.string(), "--texts-dir", mTexts.string()});
        return RunLobbyd(args, mDir.path());
    }
    // A table that cannot be read is recorded as a failure and comes back empty, so the caller
    // still gets a value.
    static server::TextTable Table(const std::filesystem::path& folder, int section,
                                   std::int32_t language) {
        std::string error;
        auto table = server::ReadTable(folder / server::TableFileName(section, language), error);
        EXPECT_TRUE(table) << error;
        return table.value_or(server::TextTable{});
    }

    std::filesystem::path mTexts = mDir.path() / "Text";
    std::filesystem::path mOut = mDir.path() / "export";
    std::unique_ptr<Lobbyd> mLobbyd;
    // Declared after mLobbyd, so the peer is destroyed before the server it is connected to.
    std::unique_ptr<ExchangePeer> mPeer;
};

using Changes = std::map<std::pair<int, std::size_t>, std::string>;

/// Where the exported tables of `language` differ from the shipped ones, section by section; every
/// exported table must have the shipped (or for a language without tables, the English) table's
/// number of lines.
Changes Differences(const std::filesystem::path& shipped, const std::filesystem::path& exported,
                    std::int32_t language) {
    Changes changes;
    for (int section = 0; section < server::TextSectionCount; ++section) {
        SCOPED_TRACE(section);
        std::string error;
        const auto name = server::TableFileName(section, language);
        // The value() call throws if the shipped table cannot be read, so a broken setup cannot
        // pass for a table without differences.
        const auto english =
            server::ReadTable(shipped / server::TableFileName(section, 10), error).value();
        // A language without shipped tables is compared with as many empty lines as the English
        // table has, so each text in its export counts as a change.
        const auto before = std::filesystem::exists(shipped / name)
                                ? server::ReadTable(shipped / name, error).value()
                                : server::TextTable(english.size());
        const auto after = server::ReadTable(exported / name, error);
        // A missing or unreadable export fails the test, but the other sections are still
        // compared.
        if (!after) {
            ADD_FAILURE() << error;
            continue;
        }
        EXPECT_EQ(after->size(), before.size());
        // Stops at the shorter table, as a difference in length has already been reported above.
        for (std::size_t entry = 0; entry < std::min(before.size(), after->size()); ++entry) {
            if ((*after)[entry] != before[entry]) {
                changes[{section, entry}] = (*after)[entry];
            }
        }
    }
    return changes;
}

TEST_F(LobbydOperatorTest, AnExportChangesExactlyTheLinesWithAcceptedTranslations) {
    Translate({Russian, 0, 9, "первый"});
    Translate({Russian, 0, 9, "второй"});
    Translate({Russian, 1, 3, "Севооборот II"});
    Translate({Russian, 9, 10, "Шлем"});
    Translate({Russian, 0, 11, "скрытый"});
    Translate({15, 0, 9, "Deutsch"});
    Translate({Japanese, 0, 4, "はい"});
    ASSERT_EQ(Operate({"hide-translation", "5"}).status, 0);

    const OperatorRun run = Operate({"export-translations", "30", "--out", mOut.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3 lines changed"), std::string::npos) << run.out;
    EXPECT_EQ(Differences(mTexts, mOut, Russian),
              (Changes{{{0, 9}, "второй"}, {{1, 3}, "Севооборот II"}, {{9, 10}, "Шлем"}}));

    std::ifstream reviewFile(mOut / "review_30.txt");
    const std::string review((std::istreambuf_iterator<char>(reviewFile)),
                             std::istreambuf_iterator<char>());
    // The review tells where each changed line has its source: a words line leads to an entry and
    // key in a JSON file, an items line to the script that composes it.
    EXPECT_NE(review.find("words_30.txt line 9: tools/texts/tables/words.json, \"id\": 9, key "
                          "\"ru\""),
              std::string::npos)
        << review;
    EXPECT_NE(review.find("submitted: второй"), std::string::npos);
    EXPECT_NE(review.find("items_30.txt line 10: composed by tools/content/names.py"),
              std::string::npos);
    EXPECT_EQ(review.find("скрытый"), std::string::npos) << "a hidden translation is no change";

    // Goes into the same folder as the Russian export, as the language number in the file names
    // keeps them apart. With no shipped tables, every line but the translated one must be empty.
    ASSERT_EQ(Operate({"export-translations", "22", "--out", mOut.string()}).status, 0);
    EXPECT_EQ(Differences(mTexts, mOut, Japanese), (Changes{{{0, 4}, "はい"}}));
}

TEST_F(LobbydOperatorTest, AnExportWritesOverTheShippedTablesOnlyWhenAsked) {
    Translate({Russian, 0, 9, "второй"});
    const auto shipped = Table(mTexts, 0, Russian);
    // The output folder is also the --texts-dir folder, so this export would replace the tables it
    // starts from.
    const OperatorRun refused = Operate({"export-translations", "30", "--out", mTexts.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--overwrite-shipped"), std::string::npos) << refused.err;
    EXPECT_EQ(Table(mTexts, 0, Russian), shipped);

    ASSERT_EQ(
        Operate({"export-translations", "30", "--out", mTexts.string(), "--overwrite-shipped"})
            .status,
        0);
    EXPECT_EQ(Table(mTexts, 0, Russian).at(9), "второй");
    // No temporary file may stay behind next to the finished table.
    EXPECT_FALSE(std::filesystem::exists(mTexts / "words_30.txt.tmp"));
}

TEST_F(LobbydOperatorTest, ReportsAndCorrectionsAreListedNewestFirstAsTextOrJson) {
    // The refused report must not be stored: the JSON list below has to hold two entries, not
    // three.
    ASSERT_TRUE(mPeer->Ask<FixReply>(FixRequest{15, -1, 10, "line\none \x1B"}).refused)
        << "an escape is refused";
    ASSERT_TRUE(mPeer->Ask<FixReply>(FixRequest{15, -1, 10, "first\nsecond"}).reply);
    protocol::Writer writer;
    ASSERT_TRUE((AcademyItemFixRequest{.pageType = 3, .prerequisites = {{3, 1, 2}}}.Write(writer)));
    mPeer->Peer().Send(writer);
    // The correction above was sent without waiting for an answer. The reply to this later request
    // on the same connection shows that the server has got past it, so the commands below can find
    // it.
    ASSERT_TRUE(mPeer->Ask<ExistTranslateReply>(ExistTranslateRequest{Russian, 0, 0}).reply);

    const OperatorRun text = Operate({"reports"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("report 1 "), std::string::npos) << text.out;
    // The text list writes the line break as a backslash and an n, which keeps a report's text on
    // one line; the JSON list gives the real line break back after parsing.
    EXPECT_NE(text.out.find("  first\\nsecond\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("prerequisites: 3:1 level 2;"), std::string::npos) << text.out;

    const OperatorRun asJson = Operate({"reports", "--json"});
    ASSERT_EQ(asJson.status, 0) << asJson.err;
    const auto list = nlohmann::json::parse(asJson.out);
    ASSERT_EQ(list.size(), 2U);
    // The entries are told apart by kind, so the checks do not depend on which of the two comes
    // first.
    const auto& report = list[0]["kind"] == "report" ? list[0] : list[1];
    const auto& correction = list[0]["kind"] == "report" ? list[1] : list[0];
    EXPECT_EQ(report["text"], "first\nsecond");
    EXPECT_EQ(report["page"], 15);
    EXPECT_EQ(correction["page"], 3);
    EXPECT_EQ(correction["prerequisites"][0]["level"], 2);
}

TEST_F(LobbydOperatorTest, TextsKeptBeforeTheRuleOnControlsCannotSteerTheListsOrSplitTheTables) {
    // Stored by an older server, which took every well-formed text.
    const std::string steering = "a\u009B31mb\u009D0;t\u009Cc\u0085d\u2028e\u202Ef\x7Fg";
    // The rows go straight into the database file, so the text gets there without passing through
    // the server.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(mDatabase.c_str(), &db), SQLITE_OK);
    // Each statement adds one row for every user. Only device-a has logged in here, so there is
    // one report and one translation, which the index 0 and the "1 left out" below rely on.
    for (const char* sql :
         {"INSERT INTO reports (user_id, created_at, page, item_id, language, text) "
          "SELECT user_id, 1, 15, -1, 10, ?1 FROM users",
          "INSERT INTO translations (user_id, created_at, language, section, entry, text) "
          "SELECT user_id, 1, 30, 0, 9, ?1 FROM users"}) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &insert, nullptr);
        // The null destructor tells SQLite that the text stays valid, so it makes no copy;
        // steering outlives the statement. The length is passed in bytes.
        sqlite3_bind_text(insert, 1, steering.data(), static_cast<int>(steering.size()), nullptr);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);

    const char* raw[] = {"\u009B", "\u009D", "\u009C", "\u0085", "\u2028", "\u202E", "\x7F"};
    // Only the first element names its type; the braces after it are converted to that type.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"reports"},
                                                    {"reports", "--json"},
                                                    {"translations"},
                                                    {"translations", "--json"}}) {
        SCOPED_TRACE(command.back());
        const OperatorRun run = Operate(command);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const char* character : raw) {
            EXPECT_EQ(run.out.find(character), std::string::npos) << run.out;
        }
        // The shared start of the escapes for U+2028 and U+202E: the characters must be spelled
        // out, not silently dropped.
        EXPECT_NE(run.out.find("\\u202"), std::string::npos) << run.out;
    }
    EXPECT_EQ(nlohmann::json::parse(Operate({"reports", "--json"}).out)[0]["text"], steering)
        << "the JSON text is the text as sent";

    // The stored text is the only one for its line, but it holds characters that could split a
    // table, so the export counts it as left out and keeps the shipped line.
    const OperatorRun exported = Operate({"export-translations", "30", "--out", mOut.string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.out.find("1 left out"), std::string::npos) << exported.out;
    EXPECT_TRUE(Differences(mTexts, mOut, Russian).empty()) << "the shipped line stays";
    std::ifstream reviewFile(mOut / "review_30.txt");
    const std::string review((std::istreambuf_iterator<char>(reviewFile)), {});
    for (const char* character : raw) {
        EXPECT_EQ(review.find(character), std::string::npos) << review;
    }
}

TEST_F(LobbydOperatorTest, ACommandOnAMissingDatabaseMakesNone) {
    const auto missing = mDir.path() / "typo.sqlite";
    // Calls RunLobbyd directly, since Operate would add the real database. SQLite by default
    // creates a file that it is asked to open, so a mistyped path could otherwise leave an empty
    // database behind.
    const OperatorRun run = RunLobbyd({"reports", "--db", missing.string()}, mDir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(LobbydOperatorTest, ARestartKeepsEverythingAcknowledged) {
    ASSERT_TRUE(mPeer->Ask<FixReply>(FixRequest{15, -1, 10, "kept"}).reply);
    Translate({Russian, 0, 9, "Да"});
    mPeer.reset();
    mLobbyd->Signal(SIGTERM);
    ASSERT_EQ(mLobbyd->WaitExit(), 0);

    // The new process has only the database to start from, so whatever it answers below was stored
    // before the first one ended.
    mLobbyd = Launch({"--texts-dir", mTexts.string()});
    ASSERT_TRUE(mLobbyd->WaitListening(kStartTimeout));
    // The same device id as before the restart.
    ExchangePeer again(mPort, "device-a");
    ASSERT_TRUE(again.Ready());
    const auto existing = again.Ask<ExistTranslateReply>(ExistTranslateRequest{Russian, 0, 9});
    ASSERT_TRUE(existing.reply);
    EXPECT_EQ(existing.reply->text, "Да");
    EXPECT_NE(Operate({"reports"}).out.find("  kept\n"), std::string::npos);
}

TEST_F(LobbydOperatorTest, EveryCommandWorksWhileTheServerKeepsWriting) {
    mPeer.reset();
    mLobbyd->Signal(SIGTERM);
    ASSERT_EQ(mLobbyd->WaitExit(), 0);
    // Both limits are set far above what the stream can send. A refused translation would not
    // count as answered, and the last loop would then wait for it in vain.
    mLobbyd = Launch({"--texts-dir", mTexts.string(), "--translations-per-hour", "1000000",
                      "--all-translations-per-hour", "1000000"});
    ASSERT_TRUE(mLobbyd->WaitListening(kStartTimeout));
    ExchangePeer translator(mPort, "device-a");
    ASSERT_TRUE(translator.Ready());
    // The first translation in this test's database, so it has the number 1 that hide-translation
    // names below.
    ASSERT_TRUE(translator.Ask<TranslateReply>(TranslateRequest{Russian, 0, 11, "скрытый"}).reply);

    // The commands run beside a stream of translations, each committed before its answer.
    auto commands = std::async(std::launch::async, [&] {
        // The runs are only collected here and are checked on the test's own thread once the
        // stream has ended.
        std::vector<OperatorRun> runs;
        for (std::vector<std::string> command :
             {std::vector<std::string>{"reports"},
              {"translations", "--json"},
              {"hide-translation", "1"},
              {"export-translations", "30", "--out", mOut.string()}}) {
            runs.push_back(Operate(command));
        }
        return runs;
    });
    int answered = 0;
    int sent = 0;
    const auto count = [&](const std::optional<ReceivedFrame>& frame) {
        // Adds 1 for a TranslateReply and 0 for a timeout or a frame of another type.
        answered += frame && frame->type == static_cast<std::int16_t>(TranslateReply::Type);
    };
    // A wait of zero only polls, so the stream goes on until the last command is done. With 40
    // sent and none answered the next round reads, for at most 100 ms; one reply brings the
    // difference to 39 and lets one more be sent.
    while (commands.wait_for(0s) != std::future_status::ready) {
        // A few in flight at a time: a peer that leaves more unread gets no answers.
        if (sent - answered < 40) {
            protocol::Writer writer;
            TranslateRequest{Russian, 0, 9, "перевод " + std::to_string(sent++)}.Write(writer);
            translator.Peer().Send(writer);
        } else {
            count(translator.Peer().Receive(100ms));
        }
    }
    for (const OperatorRun& run : commands.get()) {
        EXPECT_EQ(run.status, 0) << run.err;
    }
    // Takes in the answers still on their way, so that each translation sent is acknowledged and
    // the Ask below does not meet an old reply.
    while (answered < sent) {
        const auto frame = translator.Peer().Receive();
        ASSERT_TRUE(frame) << answered << " of " << sent << " answered";
        count(frame);
    }
    EXPECT_GT(sent, 0);
    const auto hidden = translator.Ask<ExistTranslateReply>(ExistTranslateRequest{Russian, 0, 11});
    ASSERT_TRUE(hidden.reply);
    EXPECT_EQ(hidden.reply->text, "") << "hidden while the server wrote";
    EXPECT_EQ(Table(mOut, 0, Russian)[11], Table(mTexts, 0, Russian)[11]);
}

} // namespace
