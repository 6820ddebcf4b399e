#pragma once
// The servers a lobby benchmark measures, each its own process on loopback: korvana-lobbyd of this
// build with a temporary database, and a bare ENet echo server whose figures stand beside it. The
// echo server is the benchmark's own executable started again with --echo-server PORT, so both are
// separate processes polled the same way.

#include "LobbyTestSupport.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Runs the echo server when the command line is `--echo-server PORT` and returns its exit code;
/// std::nullopt for any other command line. Every main of a lobby benchmark calls it first.
std::optional<int> EchoServerMain(int argc, char** argv);

/// A korvana-lobbyd on 127.0.0.1 with its own database and log file in a temporary folder, stopped
/// (SIGKILL) when destroyed. Every simulated app comes from 127.0.0.1, so the limits of connections
/// and of new users per address (and of new users overall) are raised to the server's whole
/// capacity unless `options` give others; everything else is as deployed.
class Lobbyd {
public:
    /// `options` follow the port, the database and the address limit ("--rate-limit", "0").
    explicit Lobbyd(std::vector<std::string> options = {});

    std::uint16_t Port() const { return mPort; }
    double RssBytes() const { return mProcess ? mProcess->RssBytes() : 0; }
    /// The size of the write-ahead log of its own database (not of one `options` name), in bytes:
    /// the most it held since it started, since the log is written over from its start, not
    /// shrunk. 0 while there is none.
    double WalBytes() const;
    /// Waits until the server logs that it listens; false after `timeout`.
    bool WaitListening(std::chrono::milliseconds timeout) const;
    /// SIGTERM, then the exit status, or -1 when it did not end within `timeout`.
    int Stop(std::chrono::milliseconds timeout);
    /// Starts the server again on the same database and port (after Stop).
    void Restart();
    /// Sessions open now, counted from the connect and disconnect lines of the log.
    long Sessions() const;
    /// Waits until Sessions() is `count`; the last count seen when `timeout` passes first.
    long WaitForSessions(long count, std::chrono::milliseconds timeout) const;

private:
    std::string Log() const;
    void Start();

    lobbytest::TempDir mDirectory;
    std::uint16_t mPort;
    std::vector<std::string> mOptions;
    /// Times started, so a restarted server's "listening" line is told from the first one's.
    long mStarts = 0;
    std::unique_ptr<lobbytest::ChildProcess> mProcess;
};

/// A throwaway PostgreSQL cluster of its own, made with the tests' script in a folder of /tmp (its
/// own user must reach it) and removed when destroyed; it listens on a unix socket there only.
class PgCluster {
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    bool Running() const { return mRunning; }
    /// Makes a new empty database in it and returns what --db takes for it; empty when it could
    /// not be made, with `error` saying why.
    std::string NewDatabase(std::string& error);

private:
    bool Run(const char* action) const;

    std::filesystem::path mFolder;
    bool mRunning = false;
    int mDatabases = 0;
};

/// The bare ENet echo server: every packet goes back to its sender as it came.
class EchoServer {
public:
    EchoServer();
    std::uint16_t Port() const { return mPort; }
    double RssBytes() const { return mProcess.RssBytes(); }

private:
    std::uint16_t mPort;
    lobbytest::ChildProcess mProcess;
};

} // namespace bench
