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

/// A PostgreSQL cluster of one test's own, for a test that stops and starts the database server
/// under the lobby (which would fail every other test on the shared one). Made in a folder of
/// /tmp, as the cluster's own user must reach it; removed with it.
class PrivateCluster {
public:
    PrivateCluster();
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    bool Running() const { return mRunning; }
    /// Its maintenance database, which a test may use as its own.
    std::string Connection() const;
    /// Stops the server (its data stays) and starts it again; true when that worked.
    bool Halt();
    bool Resume();

private:
    bool Run(const char* action);

    std::filesystem::path mFolder;
    bool mRunning = false;
};

} // namespace lobbytest
