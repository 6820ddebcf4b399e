#pragma once
// A fresh database of either backend for one test.

#include "LobbyTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace lobbytest {

enum class Backend { Sqlite, Postgres };

/// Names the backend in a parameterised test's name.
std::string BackendName(const testing::TestParamInfo<Backend>& info);

/// An empty database of its own, gone with it: a SQLite file in a temporary folder, or a
/// PostgreSQL database made in the test cluster ctest starts before the server tests (or in the
/// one whose connection string KORVANA_TEST_POSTGRES holds).
class TestDatabase {
public:
    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// Whether the database is there; a PostgreSQL one is not without the cluster.
    bool Available() const { return !mLocation.empty(); }
    /// What --db takes: the file's path or the connection string.
    const std::string& Location() const { return mLocation; }
    Backend Kind() const { return mBackend; }
    /// Runs fixed SQL of the test on the database, through a connection of its own.
    void Exec(const std::string& sql) const { Exec(mBackend, mLocation, sql); }
    /// Runs fixed SQL of the test on the `backend` database at `location` (what --db takes).
    static void Exec(Backend backend, const std::string& location, const std::string& sql);

    /// The test cluster's connection string (its maintenance database); empty without one.
    static std::string ClusterConnection();

private:
    Backend mBackend;
    TempDir mDir;
    std::string mName;
    std::string mLocation;
};

/// Where a private cluster listens besides its folder's socket: on `address` port 5432 in the
/// network namespace `netns` of a test's own network, trusting the role korvana from `range`.
struct ClusterOnNetwork {
    std::string netns;
    std::string address;
    std::string range;
};

/// A PostgreSQL cluster of one test's own, for a test that stops and starts the database server
/// under the lobby (which would fail every other test on the shared one). Made in a folder of
/// /tmp, as the cluster's own user must reach it; removed with it.
class PrivateCluster {
public:
    /// On its folder's socket alone.
    PrivateCluster();
    explicit PrivateCluster(const ClusterOnNetwork& network);
    /// A streaming standby of `primary`, which from then on waits for it at every commit.
    static std::unique_ptr<PrivateCluster> StandbyOf(const PrivateCluster& primary);
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    bool Running() const { return mRunning; }
    /// Its maintenance database through its socket, which a test may use as its own.
    std::string Connection() const;
    /// What libpq takes as the host of its socket.
    const std::filesystem::path& Folder() const { return mFolder; }
    /// Stops the server (its data stays) and starts it again; true when that worked.
    bool Halt();
    bool Resume();
    /// Makes a standby the primary; true when that worked.
    bool Promote();

private:
    /// Made by the script's `action` with `arguments` after the folder, run through `launcher` (a
    /// command ending in a space, or empty).
    PrivateCluster(const std::string& launcher, const std::string& action,
                   const std::string& arguments);
    bool Run(const char* action, const std::string& launcher = "",
             const std::string& arguments = "");

    std::filesystem::path mFolder;
    bool mRunning = false;
};

} // namespace lobbytest
