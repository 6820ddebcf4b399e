#pragma once
// The real korvana-lobbyd binary as a child process, for the tests of the program as a whole.

#include "LobbyTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace lobbytest {

/// How long a server start may take: a bound on a start that failed, never a wait, so it is wide
/// enough for the sanitizer build on a machine whose cores the other tests keep busy.
inline constexpr std::chrono::seconds kStartTimeout{20};

/// A running korvana-lobbyd with its log in a file.
class Lobbyd : public ChildProcess {
public:
    /// Starts the server with `args`; `launcher` (a program and its arguments) runs it when given.
    Lobbyd(std::vector<std::string> args, std::filesystem::path logFile,
           std::vector<std::string> launcher = {})
        : ChildProcess(WithProgram(std::move(launcher), std::move(args)), logFile),
          mLogFile(std::move(logFile)) {}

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
    static std::vector<std::string> WithProgram(std::vector<std::string> launcher,
                                                std::vector<std::string> args) {
        launcher.push_back(KORVANA_LOBBYD_PATH);
        launcher.insert(launcher.end(), args.begin(), args.end());
        return launcher;
    }

    std::filesystem::path mLogFile;
};

/// A temporary database and a free port pair for servers started one after the other.
class LobbydFixture : public testing::Test {
protected:
    std::unique_ptr<Lobbyd> Launch(std::vector<std::string> extra = {},
                                   std::vector<std::string> launcher = {}) {
        std::vector<std::string> args{
            "--port", std::to_string(mPort), "--db", mDatabase.string(), "--timeout-ms",
            "1000",   "--rate-limit",        "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<Lobbyd>(args, mDir.path() / "lobbyd.log", std::move(launcher));
    }

    /// `PRAGMA integrity_check` of the database, through a connection of its own: "ok" when the
    /// file is sound.
    std::string IntegrityCheck() const {
        sqlite3* db = nullptr;
        std::string result = "cannot open";
        if (sqlite3_open_v2(mDatabase.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
            result = sqlite3_step(statement) == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                         : sqlite3_errmsg(db);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return result;
    }

    TempDir mDir;
    std::filesystem::path mDatabase = mDir.path() / "lobby.sqlite";
    std::uint16_t mPort = FreeBasePort();
};

} // namespace lobbytest
