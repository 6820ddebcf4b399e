// The real korvana-lobbyd binary as a child process.
#include "LobbyTestSupport.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;

/// A running korvana-lobbyd with its log in a file.
class Lobbyd : public ChildProcess {
public:
    Lobbyd(std::vector<std::string> args, std::filesystem::path logFile)
        : ChildProcess(WithProgram(std::move(args)), logFile), mLogFile(std::move(logFile)) {}

    /// What the server logged so far.
    std::string Log() const {
        std::ifstream log(mLogFile);
        return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    }

    /// Whether the server said it is listening within `timeout`.
    bool WaitListening(std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Log().find("listening on") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(10ms); // waiting on another process, not on a clock
        }
        return false;
    }

private:
    static std::vector<std::string> WithProgram(std::vector<std::string> args) {
        args.insert(args.begin(), KORVANA_LOBBYD_PATH);
        return args;
    }

    std::filesystem::path mLogFile;
};

class LobbydProcessTest : public testing::Test {
protected:
    std::unique_ptr<Lobbyd> Launch(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{
            "--port", std::to_string(mPort), "--db", mDatabase.string(), "--timeout-ms",
            "1000",   "--rate-limit",        "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<Lobbyd>(args, mDir.path() / "lobbyd.log");
    }

    TempDir mDir;
    std::filesystem::path mDatabase = mDir.path() / "lobby.sqlite";
    std::uint16_t mPort = FreeBasePort();
};

TEST_F(LobbydProcessTest, BadFlagsExitWithCodeTwo) {
    for (const char* flag : {"--port=abc", "--nonsense"}) {
        SCOPED_TRACE(flag);
        Lobbyd lobbyd({flag}, mDir.path() / "flags.log");
        EXPECT_EQ(lobbyd.WaitExit(), 2);
    }
}

TEST_F(LobbydProcessTest, VersionPrintsNameAndVersion) {
    const auto output = mDir.path() / "version.txt";
    ChildProcess lobbyd({KORVANA_LOBBYD_PATH, "--version"}, mDir.path() / "version.log", output);
    ASSERT_EQ(lobbyd.WaitExit(), 0);
    std::ifstream printed(output);
    std::string line;
    std::getline(printed, line);
    EXPECT_EQ(line, "korvana-lobbyd " + std::to_string(protocol::Version));
}

TEST_F(LobbydProcessTest, WarnsAtStartWhileTheDevelopmentSaltIsInUse) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(3s));
    EXPECT_NE(lobbyd->Log().find("WARN the development device-proof salt is in use"),
              std::string::npos)
        << lobbyd->Log();
}

TEST_F(LobbydProcessTest, StopsCleanlyOnSigterm) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(3s));
    TestPeer peer;
    ASSERT_TRUE(peer.Connect(mPort));
    ASSERT_TRUE(ReadLoginReply(peer.Ask(Login().Build())));
    lobbyd->Signal(SIGTERM);
    EXPECT_EQ(lobbyd->WaitExit(), 0);
    EXPECT_TRUE(peer.WaitForDisconnect(2s)) << "peers are told the server is going";
}

TEST_F(LobbydProcessTest, AcknowledgedUsersSurviveAKillDuringWrites) {
    constexpr int Devices = 60;
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(3s));
    TestPeer peer;
    ASSERT_TRUE(peer.Connect(mPort));

    // The first half is answered before the kill; the second half is in flight when it lands.
    std::vector<LoginReply> acknowledged;
    for (int i = 0; i < Devices / 2; ++i) {
        const auto reply =
            ReadLoginReply(peer.Ask(Login().Device("dev-" + std::to_string(i)).Build()));
        ASSERT_TRUE(reply);
        acknowledged.push_back(*reply);
    }
    for (int i = Devices / 2; i < Devices; ++i) {
        peer.Send(Login().Device("dev-" + std::to_string(i)).Build());
    }
    while (const auto reply = ReadLoginReply(peer.Receive(5ms))) {
        acknowledged.push_back(*reply);
    }
    lobbyd->Signal(SIGKILL);
    ASSERT_EQ(lobbyd->WaitExit(), 128 + SIGKILL);

    lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(3s));
    TestPeer again;
    ASSERT_TRUE(again.Connect(mPort));
    for (const LoginReply& before : acknowledged) {
        SCOPED_TRACE(before.userId);
        // A new device id with the old id, slot and token: only a stored user can answer it.
        const auto after = ReadLoginReply(again.Ask(
            Login().Device("elsewhere").As(before.userId, before.slot, before.token).Build()));
        ASSERT_TRUE(after);
        EXPECT_EQ(after->userId, before.userId);
    }
    // The users created while the kill landed are whole or absent, never damaged.
    for (int i = 0; i < Devices; ++i) {
        EXPECT_TRUE(ReadLoginReply(again.Ask(Login().Device("dev-" + std::to_string(i)).Build())));
    }
}

} // namespace
