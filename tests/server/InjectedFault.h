#pragma once
// A fault of the database injected from outside, as another process's change of the schema would.

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace lobbytest {

/// Makes every `event` ("INSERT", "UPDATE" or "DELETE") on `table` fail, through a connection of
/// its own: with ABORT the statement alone fails, with ROLLBACK the whole transaction it is part
/// of is rolled back, as a full disk or an I/O error can do. `Heal` takes the fault away again.
class InjectedFault {
public:
    InjectedFault(const std::filesystem::path& database, const std::string& event,
                  const std::string& table, const std::string& action = "ABORT")
        : mDatabase(database) {
        Exec("CREATE TRIGGER injected_fault BEFORE " + event + " ON " + table +
             " BEGIN SELECT RAISE(" + action + ", 'injected fault'); END");
    }
    void Heal() const { Exec("DROP TRIGGER injected_fault"); }

private:
    void Exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(mDatabase.c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    std::filesystem::path mDatabase;
};

} // namespace lobbytest
