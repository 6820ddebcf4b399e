/*
 * Gives each test a database of its own and, where a test needs to stop the server itself, a whole
 * PostgreSQL cluster. A database is known by its location string: a file path for SQLite, or a
 * connection string built on the shared cluster's own, left empty when there is no cluster. A
 * private cluster is known by its folder, which is passed to one shell script for each action from
 * start to stop. Process id and counter keep names apart between processes and within one.
 */
#include "TestDatabase.h"

#include "server/postgres/PgConnection.h"

#include <atomic>
#include <cstdlib>
#include <sqlite3.h>
#include <unistd.h>

namespace lobbytest {

namespace {

/// Runs `sql` on the database `conninfo` names; a failure fails the test.
void ExecOn(const std::string& conninfo, const std::string& sql) {
    std::string error;
    // The ASSERT below returns from this helper alone, so a caller carries on after a failed
    // connection with the test already marked as failed.
    const auto connection = server::PgConnection::Open(conninfo, nullptr, error);
    ASSERT_TRUE(connection) << error;
    const auto done = connection->Exec(sql.c_str(), "test statement");
    EXPECT_TRUE(done) << done.Error().why;
}

} // namespace

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

std::string TestDatabase::ClusterConnection() {
    // The variable wins over the built-in folder even when it is set but empty; the empty string
    // then means that there is no cluster.
    if (const char* cluster = std::getenv("KORVANA_TEST_POSTGRES")) {
        return cluster;
    }
    const std::filesystem::path folder = KORVANA_TEST_POSTGRES_CLUSTER;
    // The socket file PostgreSQL makes for port 5432 tells whether the cluster is up; a folder
    // given as host makes libpq connect through that socket.
    return std::filesystem::exists(folder / ".s.PGSQL.5432")
               ? "host=" + folder.string() + " user=korvana dbname=postgres"
               : "";
}

TestDatabase::TestDatabase(Backend backend) : mBackend(backend) {
    if (backend == Backend::Sqlite) {
        mLocation = (mDir.path() / "lobby.sqlite").string();
        return;
    }
    const std::string cluster = ClusterConnection();
    if (cluster.empty()) {
        // Both the name and the location stay empty, so Available() is false and the destructor
        // drops nothing.
        return;
    }
    static std::atomic<int> made{0};
    // The third database of process 4120 is test_4120_2.
    mName = "test_" + std::to_string(getpid()) + "_" + std::to_string(made++);
    // The name is ours: a number of this process, never outside input.
    ExecOn(cluster, "CREATE DATABASE " + mName);
    // A later key of a connection string wins over an earlier one.
    mLocation = cluster + " dbname=" + mName;
}

TestDatabase::~TestDatabase() {
    if (!mName.empty()) {
        // A database can't be dropped from a connection to itself, hence the cluster's maintenance
        // database. FORCE ends sessions a server under test still holds, and IF EXISTS lets the
        // drop pass when the creation failed.
        ExecOn(ClusterConnection(), "DROP DATABASE IF EXISTS " + mName + " WITH (FORCE)");
    }
}

void TestDatabase::Exec(Backend backend, const std::string& location, const std::string& sql) {
    if (backend == Backend::Postgres) {
        ExecOn(location, sql);
        return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(location.c_str(), &db), SQLITE_OK);
    // The lobby may be writing the file: wait out its short write.
    sqlite3_busy_timeout(db, 5000);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

PrivateCluster::PrivateCluster() : PrivateCluster("", "start", "") {}

PrivateCluster::PrivateCluster(const ClusterOnNetwork& network)
    : PrivateCluster("/usr/sbin/ip netns exec " + network.netns + " ", "start",
                     network.address + " " + network.range) {}

std::unique_ptr<PrivateCluster> PrivateCluster::StandbyOf(const PrivateCluster& primary) {
    // std::make_unique could not reach the private constructor.
    return std::unique_ptr<PrivateCluster>(
        new PrivateCluster("", "standby", primary.mFolder.string()));
}

PrivateCluster::PrivateCluster(const std::string& launcher, const std::string& action,
                               const std::string& arguments) {
    static std::atomic<int> made{0};
    mFolder = std::filesystem::temp_directory_path() /
              ("korvana-pg-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    // A failed start is no test failure here; it shows only in Running(), which a test has to
    // check.
    mRunning = Run(action.c_str(), launcher, arguments);
}

PrivateCluster::~PrivateCluster() {
    Run("stop");
}

std::string PrivateCluster::Connection() const {
    return "host=" + mFolder.string() + " user=korvana dbname=postgres";
}

bool PrivateCluster::Halt() {
    // A halt that fails leaves the cluster counted as running and returns false.
    mRunning = !Run("halt");
    return !mRunning;
}

bool PrivateCluster::Resume() {
    mRunning = Run("resume");
    return mRunning;
}

bool PrivateCluster::Promote() {
    return Run("promote");
}

bool PrivateCluster::Run(const char* action, const std::string& launcher,
                         const std::string& arguments) {
    // The script, the folder and the test's own addresses: nothing from outside reaches the
    // command.
    const std::string command = launcher + KORVANA_TEST_POSTGRES_SCRIPT + " " + action + " " +
                                mFolder.string() + " " + arguments + " >/dev/null";
    // Zero means that the shell ran and the script succeeded. Only standard output is discarded,
    // so the script's errors still reach the test log.
    return std::system(command.c_str()) == 0;
}

} // namespace lobbytest
