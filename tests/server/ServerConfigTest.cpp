#include "server/ServerConfig.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using server::ParseCommandLine;
using server::ParsedCommandLine;

ParsedCommandLine Parse(std::vector<std::string_view> args,
                        std::map<std::string, std::string> environment = {}) {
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
                               "3"});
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
}

TEST(ServerConfig, FlagsWinOverTheEnvironment) {
    const auto parsed = Parse({"--port", "7000"},
                              {{"KORVANA_LOBBYD_PORT", "6000"}, {"KORVANA_LOBBYD_BIND", "::1"}});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.config.basePort, 7000);
    EXPECT_EQ(parsed.config.bindAddress, "::1");
}

TEST(ServerConfig, HelpAndVersionAreActions) {
    EXPECT_EQ(Parse({"--port", "6000", "--help"}).action, ParsedCommandLine::Action::ShowHelp);
    EXPECT_EQ(Parse({"--version", "--nonsense"}).action, ParsedCommandLine::Action::ShowVersion);
    EXPECT_EQ(server::VersionText(), "korvana-lobbyd " + std::to_string(protocol::Version) + "\n");
    const std::string help = server::HelpText();
    for (const char* mention : {"--bind", "--db", "current directory", "KORVANA_LOBBYD_SALT",
                                "--min-client-version", "--timeout-ms", "--version"}) {
        EXPECT_NE(help.find(mention), std::string::npos) << mention;
    }
}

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
    const auto parsed = Parse({"--salt", "secret-but-too-long-for-the-check"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Fail);
    EXPECT_EQ(parsed.error.find("secret"), std::string::npos) << parsed.error;
}

} // namespace
