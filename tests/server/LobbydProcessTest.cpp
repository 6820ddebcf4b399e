// The real korvana-lobbyd binary as a child process.
#include "LobbyTestSupport.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace lobbytest;

/// A running korvana-lobbyd; killed on destruction if still running.
class Lobbyd {
public:
    Lobbyd(std::vector<std::string> args, std::filesystem::path logFile)
        : mLogFile(std::move(logFile)) {
        args.insert(args.begin(), KORVANA_LOBBYD_PATH);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, mLogFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&mPid, argv[0], &files, nullptr, argv.data(), environ) != 0) {
            mPid = -1;
        }
        posix_spawn_file_actions_destroy(&files);
    }
    ~Lobbyd() {
        if (mPid > 0) {
            Signal(SIGKILL);
            WaitExit();
        }
    }

    /// Whether the server said it is listening within `timeout`.
    bool WaitListening(std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream log(mLogFile);
            const std::string text((std::istreambuf_iterator<char>(log)),
                                   std::istreambuf_iterator<char>());
            if (text.find("listening on") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(10ms); // waiting on another process, not on a clock
        }
        return false;
    }

    void Signal(int signal) const { kill(mPid, signal); }

    /// The exit status (or 128 + signal) once the process ended within three seconds; -1 if not.
    int WaitExit() {
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    std::filesystem::path mLogFile;
    pid_t mPid = -1;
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

TEST_F(LobbydProcessTest, StopsCleanlyOnSigterm) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(3s));
    TestPeer peer;
    ASSERT_TRUE(peer.Connect(mPort));
    ASSERT_TRUE(LoginReply::From(peer.Ask(Login().Build())));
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
            LoginReply::From(peer.Ask(Login().Device("dev-" + std::to_string(i)).Build()));
        ASSERT_TRUE(reply);
        acknowledged.push_back(*reply);
    }
    for (int i = Devices / 2; i < Devices; ++i) {
        peer.Send(Login().Device("dev-" + std::to_string(i)).Build());
    }
    while (const auto reply = LoginReply::From(peer.Receive(5ms))) {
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
        const auto after = LoginReply::From(again.Ask(
            Login().Device("elsewhere").As(before.userId, before.slot, before.token).Build()));
        ASSERT_TRUE(after);
        EXPECT_EQ(after->userId, before.userId);
    }
    // The users created while the kill landed are whole or absent, never damaged.
    for (int i = 0; i < Devices; ++i) {
        EXPECT_TRUE(
            LoginReply::From(again.Ask(Login().Device("dev-" + std::to_string(i)).Build())));
    }
}

} // namespace
