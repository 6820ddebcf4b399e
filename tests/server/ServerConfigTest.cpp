/*
 * Feeds argument lists and a made-up environment to the command line parser and checks what comes
 * back: an action, and with it a config, an operator command, warnings or an error. Parsing goes
 * through Parse, which puts a map in place of the process environment, so no test changes real
 * variables. Salt files are written to a temporary folder by a fixture of their own.
 */
#include "server/ServerConfig.h"

#include "LobbyTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

using server::ParseCommandLine;
using server::ParsedCommandLine;

// Runs the parser on exactly these arguments, with no program name in front. The arguments are
// views, so the strings behind them must live through the call; a temporary written inside the
// braces does, since it lasts to the end of the full expression.
ParsedCommandLine Parse(std::vector<std::string_view> args,
                        std::map<std::string, std::string> environment = {}) {
    // Answers like getenv: null for a variable that is not in the map, which keeps unset apart
    // from set but empty. The pointer belongs to the map and is valid only during this call.
    return ParseCommandLine(args, [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(ServerConfig, DefaultsServeTheLocalApp) {
    const auto parsed = Parse({});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run);
    EXPECT_EQ(parsed.config.bindAddress, "127.0.0.1");
    EXPECT_EQ(parsed.config.basePort, 5000);
    EXPECT_EQ(parsed.config.deviceProofSalt, protocol::DeviceProofSalt);
    EXPECT_EQ(parsed.config.protocolVersion, protocol::Version);
    EXPECT_EQ(parsed.config.minClientVersion, protocol::Version);
    EXPECT_EQ(parsed.config.timeoutMs, 10000U);
}

// Mixes both spellings of a flag, with the value as the next argument and after an equals sign.
// Address, port and timeout differ from the defaults tested above, so a flag without effect would
// show.
TEST(ServerConfig, FlagsAndEnvironmentSetEveryValue) {
    const auto parsed = Parse({"--bind",
                               "0.0.0.0",
                               "--port=6000",
                               "--db",
                               "/tmp/x.sqlite",
                               "--salt",
                               "abcdefghijklmnopqrstuvwx",
                               "--protocol-version",
                               "3190",
                               "--min-client-version",
                               "3100",
                               "--max-peers",
                               "12",
                               "--log-level",
                               "debug",
                               "--timeout-ms",
                               "500",
                               "--rate-limit",
                               "0",
                               "--rate-burst",
                               "7",
                               "--max-bad-frames",
                               "3",
                               "--max-busy-seconds",
                               "9",
                               "--max-unsent-replies",
                               "40",
                               "--max-peers-per-address",
                               "5",
                               "--max-offers-per-seller",
                               "3",
                               "--bump-cooldown-seconds",
                               "0",
                               "--offer-lifetime-days",
                               "7",
                               "--expired-offer-days",
                               "2",
                               "--texts-dir",
                               "/tmp/Text",
                               "--reports-per-hour",
                               "4",
                               "--translations-per-hour",
                               "8"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error;
    const auto& c = parsed.config;
    EXPECT_EQ(c.bindAddress, "0.0.0.0");
    EXPECT_EQ(c.basePort, 6000);
    EXPECT_EQ(c.databasePath, "/tmp/x.sqlite");
    EXPECT_EQ(c.deviceProofSalt, "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(c.protocolVersion, 3190);
    EXPECT_EQ(c.minClientVersion, 3100);
    EXPECT_EQ(c.maxPeers, 12U);
    EXPECT_EQ(c.logLevel, server::LogLevel::Debug);
    EXPECT_EQ(c.timeoutMs, 500U);
    EXPECT_EQ(c.rateLimit, 0);
    EXPECT_EQ(c.rateBurst, 7);
    EXPECT_EQ(c.maxBadFrames, 3U);
    EXPECT_EQ(c.maxBusySeconds, 9U);
    EXPECT_EQ(c.maxUnsentReplies, 40U);
    EXPECT_EQ(c.maxPeersPerAddress, 5U);
    EXPECT_EQ(c.maxOffersPerSeller, 3U);
    // Zero is accepted for the cooldown, unlike for the reports per hour, whose range starts at 1.
    EXPECT_EQ(c.bumpCooldownSeconds, 0U);
    EXPECT_EQ(c.offerLifetimeDays, 7U);
    EXPECT_EQ(c.expiredOfferDays, 2U);
    EXPECT_EQ(c.textsDir, "/tmp/Text");
    EXPECT_EQ(c.reportsPerHour, 4U);
    EXPECT_EQ(c.translationsPerHour, 8U);
}

// The first argument is taken as a command when it does not start with dashes. Some commands need
// a value right after it: an id for hide-translation, a language for export-translations.
TEST(ServerConfig, AFirstWordNamesAnOperatorCommandWithItsArguments) {
    using Kind = server::OperatorCommand::Kind;
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        Kind kind;
        bool json;
        std::int64_t translationId;
        // -1 means that no language was given, while 0 is a real one: ExportOverTheShipped passes
        // it. The export command takes the language as its argument, the translations command from
        // --language.
        std::int32_t language;
        const char* outputDir;
        bool overwriteShipped;
    };
    const Case cases[] = {
        {"Reports",
         {"reports", "--db", "/tmp/x.sqlite"},
         Kind::ListReports,
         false,
         -1,
         -1,
         "",
         false},
        {"ReportsAsJson", {"reports", "--json"}, Kind::ListReports, true, -1, -1, "", false},
        {"TranslationsOfALanguage",
         {"translations", "--language=30", "--json"},
         Kind::ListTranslations,
         true,
         -1,
         30,
         "",
         false},
        {"Hide", {"hide-translation", "12"}, Kind::HideTranslation, false, 12, -1, "", false},
        {"Export",
         {"export-translations", "30", "--out", "/tmp/out", "--texts-dir", "/tmp/Text"},
         Kind::ExportTranslations,
         false,
         -1,
         30,
         "/tmp/out",
         false},
        {"ExportOverTheShipped",
         {"export-translations", "0", "--overwrite-shipped", "--out=/tmp/Text"},
         Kind::ExportTranslations,
         false,
         -1,
         0,
         "/tmp/Text",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = Parse(c.args);
        ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Operate) << parsed.error;
        EXPECT_EQ(parsed.command.kind, c.kind);
        EXPECT_EQ(parsed.command.json, c.json);
        EXPECT_EQ(parsed.command.translationId, c.translationId);
        EXPECT_EQ(parsed.command.language, c.language);
        EXPECT_EQ(parsed.command.outputDir, c.outputDir);
        EXPECT_EQ(parsed.command.overwriteShipped, c.overwriteShipped);
        EXPECT_TRUE(parsed.warnings.empty()) << "a command serves no one: the salt is no matter";
    }
    // The table does not look at the config, so this shows that a setting such as --db still
    // applies to a command.
    EXPECT_EQ(Parse({"reports", "--db", "/tmp/x.sqlite"}).config.databasePath, "/tmp/x.sqlite");
}

class ServerConfigSaltFile : public testing::Test {
protected:
    // Writes the content byte for byte and returns the path; binary mode keeps the line ends as
    // given. A second write to the same name replaces the file. The stream is a temporary, so the
    // file is closed at the end of that statement, before the parser reads it.
    std::string Write(const std::string& name, const std::string& content) {
        const auto path = mDir.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    lobbytest::TempDir mDir;
};

// A line end after the salt is dropped before the length is checked: files of 24, 25 and 26 bytes
// all give the same 24-character salt.
TEST_F(ServerConfigSaltFile, ReadsTheSaltWithOrWithoutALineEnd) {
    for (const char* end : {"", "\n", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const std::string path = Write("salt", std::string("abcdefghijklmnopqrstuvwx") + end);
        const auto parsed = Parse({"--salt-file", path});
        ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error;
        EXPECT_EQ(parsed.config.deviceProofSalt, "abcdefghijklmnopqrstuvwx");
        EXPECT_TRUE(parsed.warnings.empty());
    }
    // This variable names a file, unlike KORVANA_LOBBYD_SALT, which holds the salt itself.
    const auto fromVariable =
        Parse({}, {{"KORVANA_LOBBYD_SALT_FILE", Write("salt", "0123456789abcdef01234567")}});
    EXPECT_EQ(fromVariable.config.deviceProofSalt, "0123456789abcdef01234567");
}

// Each content holds the word "secret", so finding that word in the error would mean that the salt
// leaked. The errors give lengths instead: "secret-short" is reported as 12.
TEST_F(ServerConfigSaltFile, RefusesABadFileWithoutShowingItsContent) {
    struct Case {
        const char* name;
        std::string content;
        const char* errorMentions;
    };
    const Case cases[] = {
        {"TooShort", "secret-short", "24 characters, got 12"},
        {"TooLong", "secret-but-longer-than-24-characters", "24 characters, got 36"},
        {"TwoLines", "secret-line-one-24-chars\nsecret", "printable ASCII"},
    };
    // The first line of TwoLines is exactly 24 characters, so reading just that line would let it
    // pass; the line break inside the content gets it refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = Parse({"--salt-file", Write("salt", c.content)});
        ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Fail);
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
    }
    // A salt file that is not there is a failure; the parser does not fall back to the default
    // salt.
    const auto missing = Parse({"--salt-file", (mDir.path() / "none").string()});
    ASSERT_EQ(missing.action, ParsedCommandLine::Action::Fail);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos) << missing.error;
}

// Warnings add up and keep an order: the development salt given as a flag is warned about twice,
// first for the process list and then for the salt itself. Another salt from a variable gives no
// warning.
TEST(ServerConfig, WarnsAboutASaltOnTheCommandLineAndTheDevelopmentSalt) {
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        std::map<std::string, std::string> environment;
        std::vector<std::string> warningsMention;
    };
    // Declared before the table because the arguments there are views, and the third case points
    // into this string.
    const std::string dev(protocol::DevelopmentDeviceProofSalt);
    const Case cases[] = {
        {"Defaults", {}, {}, {"development device-proof salt"}},
        {"SaltFlag", {"--salt", "abcdefghijklmnopqrstuvwx"}, {}, {"process list"}},
        {"DevelopmentSaltAsFlag", {"--salt", dev}, {}, {"process list", "development"}},
        {"SaltVariable", {}, {{"KORVANA_LOBBYD_SALT", "abcdefghijklmnopqrstuvwx"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = Parse(c.args, c.environment);
        ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error;
        // Stops the test when the counts differ, since the loop below indexes both lists with one
        // counter. An empty list of mentions thus demands that there is no warning.
        ASSERT_EQ(parsed.warnings.size(), c.warningsMention.size());
        for (std::size_t i = 0; i < c.warningsMention.size(); ++i) {
            EXPECT_NE(parsed.warnings[i].find(c.warningsMention[i]), std::string::npos)
                << parsed.warnings[i];
        }
        // Warnings reach the server's log, so the text of the salt must not be in them.
        for (const std::string& warning : parsed.warnings) {
            EXPECT_EQ(warning.find(parsed.config.deviceProofSalt), std::string::npos);
        }
    }
}

// The port is set in both places and the flag's 7000 wins. The address comes from the variable
// alone, so one flag does not switch off the rest of the environment.
TEST(ServerConfig, FlagsWinOverTheEnvironment) {
    const auto parsed = Parse({"--port", "7000"},
                              {{"KORVANA_LOBBYD_PORT", "6000"}, {"KORVANA_LOBBYD_BIND", "::1"}});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.config.basePort, 7000);
    EXPECT_EQ(parsed.config.bindAddress, "::1");
}

TEST(ServerConfig, HelpAndVersionAreActions) {
    EXPECT_EQ(Parse({"--port", "6000", "--help"}).action, ParsedCommandLine::Action::ShowHelp);
    // --version wins over the unknown flag behind it, which on its own would be refused.
    EXPECT_EQ(Parse({"--version", "--nonsense"}).action, ParsedCommandLine::Action::ShowVersion);
    EXPECT_EQ(server::VersionText(), "korvana-lobbyd " + std::to_string(protocol::Version) + "\n");
    const std::string help = server::HelpText();
    for (const char* mention : {"--bind", "--db", "current directory", "KORVANA_LOBBYD_SALT",
                                "--min-client-version", "--timeout-ms", "--version"}) {
        EXPECT_NE(help.find(mention), std::string::npos) << mention;
    }
}

// Covers flags, commands and variables alike. The highest port is 65534 because the server needs
// room for a second one, and 65535 is the last port number there is.
TEST(ServerConfig, BadValuesAreRefusedClearly) {
    struct Case {
        const char* name;
        std::vector<std::string_view> args;
        std::map<std::string, std::string> environment;
        const char* errorMentions;
    };
    const Case cases[] = {
        {"UnknownFlag", {"--colour", "red"}, {}, "unknown option '--colour'"},
        {"MissingValue", {"--port"}, {}, "--port needs a value"},
        {"PortNotANumber", {"--port", "50x"}, {}, "got '50x'"},
        {"PortZero", {"--port", "0"}, {}, "from 1 to 65534"},
        {"PortLeavesNoRoomForTheSecond", {"--port", "65535"}, {}, "from 1 to 65534"},
        {"NegativeVersion", {"--min-client-version", "-1"}, {}, "--min-client-version"},
        {"ShortSalt", {"--salt", "short"}, {}, "24 characters, got 5"},
        {"UnknownLevel", {"--log-level", "loud"}, {}, "got 'loud'"},
        {"TooManyPeers", {"--max-peers", "5000"}, {}, "--max-peers"},
        {"EmptyDatabasePath", {"--db="}, {}, "--db expects a file path"},
        {"UnknownCommand", {"purge"}, {}, "unknown command 'purge'"},
        {"HideWithoutId", {"hide-translation"}, {}, "hide-translation needs ID"},
        {"HideOfNoNumber", {"hide-translation", "x1"}, {}, "got 'x1'"},
        {"ExportOfLanguageFortyThree", {"export-translations", "43", "--out", "o"}, {}, "to 42"},
        {"ExportWithoutFolder", {"export-translations", "30"}, {}, "needs --out DIR"},
        {"JsonOfAnotherCommand", {"hide-translation", "1", "--json"}, {}, "'--json'"},
        {"CommandFlagWithoutCommand", {"--json"}, {}, "unknown option '--json'"},
        {"ZeroReportsPerHour", {"--reports-per-hour", "0"}, {}, "from 1 to 1000000"},
        {"BadEnvironment",
         {},
         {{"KORVANA_LOBBYD_TIMEOUT_MS", "soon"}},
         "KORVANA_LOBBYD_TIMEOUT_MS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = Parse(c.args, c.environment);
        EXPECT_EQ(parsed.action, ParsedCommandLine::Action::Fail);
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << parsed.error;
    }
}

TEST(ServerConfig, TheSaltNeverAppearsInAnError) {
    // Nine characters too long: 33 where 24 are needed. The error may give the lengths but no part
    // of the value.
    const auto parsed = Parse({"--salt", "secret-but-too-long-for-the-check"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Fail);
    EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
}

} // namespace
