#pragma once
// A fault of the database injected from outside, as another process's change of the schema would.

#include "TestDatabase.h"

#include <filesystem>
#include <string>

namespace lobbytest {

/// Makes every `event` ("INSERT", "UPDATE" or "DELETE") on `table` fail, through a connection of
/// its own. On SQLite, with ABORT the statement alone fails, with ROLLBACK the whole transaction it
/// is part of is rolled back, as a full disk or an I/O error can do; on PostgreSQL the statement
/// fails (ABORT), or, with COMMIT, the commit of the transaction it is part of. `Heal` takes the
/// fault away again.
class InjectedFault {
public:
    InjectedFault(const TestDatabase& database, const std::string& event, const std::string& table,
                  const std::string& action = "ABORT")
        : InjectedFault(database.Kind(), database.Location(), event, table, action) {}
    /// On the lobby's SQLite file at `database`.
    InjectedFault(const std::filesystem::path& database, const std::string& event,
                  const std::string& table, const std::string& action = "ABORT")
        : InjectedFault(Backend::Sqlite, database.string(), event, table, action) {}
    void Heal() const {
        Exec(mBackend == Backend::Sqlite ? "DROP TRIGGER injected_fault"
                                         : "DROP TRIGGER injected_fault ON " + mTable);
    }

private:
    InjectedFault(Backend backend, std::string location, const std::string& event,
                  const std::string& table, const std::string& action)
        : mBackend(backend), mLocation(std::move(location)), mTable(table) {
        if (mBackend == Backend::Sqlite) {
            Exec("CREATE TRIGGER injected_fault BEFORE " + event + " ON " + table +
                 " BEGIN SELECT RAISE(" + action + ", 'injected fault'); END");
        } else {
            // A constraint trigger deferred to the commit, or one before the statement's rows.
            const std::string when = action == "COMMIT" ? "CONSTRAINT TRIGGER injected_fault AFTER "
                                                        : "TRIGGER injected_fault BEFORE ";
            const std::string deferred = action == "COMMIT" ? " DEFERRABLE INITIALLY DEFERRED" : "";
            Exec("CREATE OR REPLACE FUNCTION injected_fault() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'injected fault'; END $$;"
                 "CREATE " +
                 when + event + " ON " + table + deferred +
                 " FOR EACH ROW EXECUTE FUNCTION injected_fault()");
        }
    }
    void Exec(const std::string& sql) const { TestDatabase::Exec(mBackend, mLocation, sql); }

    Backend mBackend;
    std::string mLocation;
    std::string mTable;
};

} // namespace lobbytest
