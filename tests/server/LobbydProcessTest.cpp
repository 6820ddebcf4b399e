// The real korvana-lobbyd binary as a child process.
#include "Lobbyd.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;

using LobbydProcessTest = LobbydFixture;

// Starts the server binary and judges it from outside, by exit status, output, log and what a
// connected peer sees. Commands that end by themselves are only waited for. The serving cases wait
// until the port is listening before they read the log or connect.
TEST_F(LobbydProcessTest, BadFlagsExitWithCodeTwo) {
    for (const char* flag : {"--port=abc", "--nonsense"}) {
        SCOPED_TRACE(flag);
        Lobbyd lobbyd({flag}, mDir.path() / "flags.log");
        EXPECT_EQ(lobbyd.WaitExit(), 2);
    }
}

TEST_F(LobbydProcessTest, VersionPrintsNameAndVersion) {
    const auto output = mDir.path() / "version.txt";
    // Standard output gets a file of its own, so log lines cannot mix with the version line.
    ChildProcess lobbyd({KORVANA_LOBBYD_PATH, "--version"}, mDir.path() / "version.log", output);
    ASSERT_EQ(lobbyd.WaitExit(), 0);
    std::ifstream printed(output);
    std::string line;
    std::getline(printed, line);
    EXPECT_EQ(line, "korvana-lobbyd " + std::to_string(protocol::Version));
}

TEST_F(LobbydProcessTest, WarnsAtStartWhileTheDevelopmentSaltIsInUse) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    EXPECT_NE(lobbyd->Log().find("WARN the development device-proof salt is in use"),
              std::string::npos)
        << lobbyd->Log();
}

TEST_F(LobbydProcessTest, StopsCleanlyOnSigterm) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    TestPeer peer;
    ASSERT_TRUE(peer.Connect(mPort));
    // The login proves the connection is in use before the stop.
    ASSERT_TRUE(ReadLoginReply(peer.Ask(Login().Build())));
    lobbyd->Signal(SIGTERM);
    EXPECT_EQ(lobbyd->WaitExit(), 0);
    EXPECT_TRUE(peer.WaitForDisconnect(2s)) << "peers are told the server is going";
}

} // namespace
