/*
 * Checks that the SQLite file exists, opens it and begins a read transaction on it, then connects
 * to PostgreSQL, brings that schema up to date and runs one Copier inside one transaction there.
 * The Copier locks its target tables, refuses a database that holds data, moves the rows table by
 * table, then the exchange's state, and last sets the id sequences and the change log. A step that
 * fails returns its error at once, which fails the surrounding transaction, so rows already
 * inserted go with it. The column lists come from PostgreSQL's own catalogue, so one routine
 * copies every listed table.
 */
#include "server/postgres/SqliteToPostgres.h"

#include "server/Database.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/PgSchema.h"

#include <filesystem>
#include <sqlite3.h>

namespace server {

namespace {

/// The tables copied row by row, each after those it refers to, and the order their rows are read
/// in. Their columns are PostgreSQL's, which have the same names in both schemas.
struct CopiedTable {
    // Goes into the SQL text unquoted and is also looked up in the catalogue, so it must be the
    // lower-case name PostgreSQL stores.
    const char* name;
    // The text after ORDER BY in the SQLite read, so it may name several columns.
    const char* order;
};

// HeldTablesQuery goes through the same list, so a table added here is also checked for data, but
// it needs its own place in LockTables and, if a sequence gives its ids, in AfterRows.
constexpr CopiedTable Tables[] = {
    {"users", "user_id"},
    {"offers", "unique_id"},
    {"arena_votes", "user_id, enemy, team"},
    {"arena_counters", "enemy, team"},
    {"reports", "report_id"},
    {"research_corrections", "correction_id"},
    {"translations", "translation_id"},
};

/// Every table the copy writes, locked against the lobby processes that may run on the database
/// until it commits.
constexpr const char* LockTables =
    "LOCK TABLE users, exchange_state, offers, offer_changes, arena_votes, arena_counters, "
    "reports, research_corrections, translations IN EXCLUSIVE MODE";

/// After the rows: the ids the database gives continue above the copied ones, and every copied
/// offer is a change of the exchange, so lobby processes already running on the database follow
/// them as they follow each other's writes.
constexpr const char* AfterRows =
    "SELECT setval(pg_get_serial_sequence('users', 'user_id'), max(user_id)) FROM users "
    "  HAVING count(*) > 0;"
    "SELECT setval(pg_get_serial_sequence('users', 'slot'), max(slot)) FROM users "
    "  HAVING count(*) > 0;"
    "SELECT setval(pg_get_serial_sequence('reports', 'report_id'), max(report_id)) FROM reports "
    "  HAVING count(*) > 0;"
    "SELECT setval(pg_get_serial_sequence('research_corrections', 'correction_id'), "
    "  max(correction_id)) FROM research_corrections HAVING count(*) > 0;"
    "SELECT setval(pg_get_serial_sequence('translations', 'translation_id'), "
    "  max(translation_id)) FROM translations HAVING count(*) > 0;"
    "INSERT INTO offer_changes (version, unique_id, slot) "
    "  SELECT row_number() OVER (ORDER BY update_stamp), unique_id, slot FROM offers;"
    "UPDATE exchange_state SET version = (SELECT count(*) FROM offers)";

/// The tables of the PostgreSQL database that already hold something, the exchange's state
/// included once it has given a stamp or an id.
std::string HeldTablesQuery() {
    std::string values;
    for (const CopiedTable& table : Tables) {
        // Each entry ends in a comma, which is valid only because the exchange_state entry always
        // follows. One entry reads ('users', EXISTS (SELECT 1 FROM users)).
        values +=
            std::string("('") + table.name + "', EXISTS (SELECT 1 FROM " + table.name + ")), ";
    }
    // An id or a time of 0 already counts as held, since those tests are >= 0, while the version
    // must be above 0.
    return "SELECT name FROM (VALUES " + values +
           "('exchange_state', EXISTS (SELECT 1 FROM exchange_state WHERE version > 0 OR "
           "last_unique_id >= 0 OR newest_update_time >= 0))) AS held (name, filled) WHERE filled";
}

StoreError Failed(std::string why) {
    return StoreError{StoreError::Kind::Failed, std::move(why)};
}

/// One copy: the SQLite source, read in one snapshot, and the PostgreSQL connection it writes on.
class Copier {
public:
    Copier(Database& source, PgConnection& target) : mSource(source), mTarget(target) {}

    /// The writes of the copy, inside the target's transaction.
    StoreResult<std::vector<CopiedRows>> Run() {
        // Locking comes before the check, so no other process can fill a table between the check
        // and the inserts. EXCLUSIVE mode still lets others read meanwhile.
        if (auto locked = mTarget.Exec(LockTables, "cannot lock the tables"); !locked) {
            return locked.Error();
        }
        if (auto refused = RefuseHeld(); !refused) {
            return refused.Error();
        }
        std::vector<CopiedRows> copied;
        for (const CopiedTable& table : Tables) {
            const auto rows = CopyTable(table);
            if (!rows) {
                return rows.Error();
            }
            copied.push_back({table.name, *rows});
        }
        if (auto state = CopyExchangeState(); !state) {
            return state.Error();
        }
        // Runs last because it takes its values from the copied rows: with a highest user_id of 41
        // the sequence is set to 41 and goes on above it, and three offers become changes 1, 2 and
        // 3 with the exchange's version at 3. HAVING skips setval for an empty table, whose
        // maximum would be null.
        if (auto after = mTarget.Exec(AfterRows, "cannot continue the ids"); !after) {
            return after.Error();
        }
        return copied;
    }

private:
    // Succeeds only when the query finds no filled table; otherwise the error names the filled
    // ones, such as "users, offers".
    StoreStatus RefuseHeld() {
        std::string error;
        const PgStatement* query = mTarget.Prepare(HeldTablesQuery().c_str(), error);
        if (!query) {
            return Failed(error);
        }
        const auto held = mTarget.Run(*query, {}, "cannot read the PostgreSQL database");
        if (!held) {
            return held.Error();
        }
        if (held->Rows() == 0) {
            return Done{};
        }
        std::string names;
        for (int row = 0; row < held->Rows(); ++row) {
            names += (row > 0 ? ", " : "") + held->Text(row, 0);
        }
        return Failed("the PostgreSQL database is not empty (" + names +
                      " hold data); the copy goes only into an empty one");
    }

    /// The table's columns as the PostgreSQL schema has them, in their order.
    StoreResult<std::vector<std::string>> ColumnsOf(const char* table) {
        std::string error;
        // Prepared for the first table and kept for the rest: the table's name is a parameter, so
        // one statement serves them all.
        if (!mColumns &&
            !(mColumns = mTarget.Prepare("SELECT column_name FROM information_schema.columns WHERE "
                                         "table_schema = current_schema() AND table_name = $1 "
                                         "ORDER BY ordinal_position",
                                         error))) {
            return Failed(error);
        }
        const auto rows = mTarget.Run(*mColumns, PgParams().Add(std::string_view(table)),
                                      "cannot read the columns");
        if (!rows) {
            return rows.Error();
        }
        std::vector<std::string> columns;
        for (int row = 0; row < rows->Rows(); ++row) {
            columns.push_back(rows->Text(row, 0));
        }
        return columns;
    }

    // Builds a SELECT and an INSERT from the same column list, so the value of each column read
    // lands in the parameter of the same column. For columns a and b the two lists are "a, b" and
    // "$1, $2". Returns the number of rows inserted, 0 for an empty table.
    StoreResult<std::int64_t> CopyTable(const CopiedTable& table) {
        const auto columns = ColumnsOf(table.name);
        if (!columns) {
            return columns.Error();
        }
        std::string names;
        std::string places;
        for (std::size_t i = 0; i < columns->size(); ++i) {
            names += (i > 0 ? ", " : "") + (*columns)[i];
            places += (i > 0 ? ", $" : "$") + std::to_string(i + 1);
        }
        std::string error;
        // A column that PostgreSQL has and the SQLite table lacks makes this prepare fail, so the
        // copy stops instead of leaving the column unfilled.
        const auto read = mSource.Prepare(
            ("SELECT " + names + " FROM " + table.name + " ORDER BY " + table.order).c_str(),
            error);
        const PgStatement* insert = mTarget.Prepare(
            ("INSERT INTO " + std::string(table.name) + " (" + names + ") VALUES (" + places + ")")
                .c_str(),
            error);
        if (!read || !insert) {
            return Failed(std::string("cannot copy ") + table.name + ": " + error);
        }
        const std::string what = std::string("cannot copy a row of ") + table.name;
        std::int64_t rows = 0;
        int step = SQLITE_ROW;
        // Each row is inserted by a Run of its own, and the first refusal ends the whole copy.
        while ((step = read->Step()) == SQLITE_ROW) {
            const auto params = ParamsOf(*read, *columns, table.name);
            if (!params) {
                return params.Error();
            }
            if (auto inserted = mTarget.Run(*insert, *params, what.c_str()); !inserted) {
                return inserted.Error();
            }
            ++rows;
        }
        // The loop also ends on a read error. Only SQLITE_DONE proves that every row was seen, so
        // anything else must not pass as a complete copy.
        if (step != SQLITE_DONE) {
            return Failed(mSource.Describe(("cannot read " + std::string(table.name)).c_str()));
        }
        return rows;
    }

    /// The current row's values as PostgreSQL reads them; SQLite's 0 and 1 read as booleans too.
    static StoreResult<PgParams>
    ParamsOf(const Statement& row, const std::vector<std::string>& columns, const char* table) {
        PgParams params;
        for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
            // The type is asked of each value, not of the column, since SQLite lets one column
            // hold values of different types.
            switch (row.TypeOf(column)) {
            case Statement::Type::Integer:
                params.Add(row.Int64(column));
                break;
            case Statement::Type::Real:
                params.Add(row.Double(column));
                break;
            case Statement::Type::Text:
                params.Add(std::string_view(row.Text(column)));
                break;
            case Statement::Type::Null:
                params.AddNull();
                break;
            // A blob stops the copy, with its table and column named, rather than being converted
            // to something else.
            case Statement::Type::Blob:
                return Failed(std::string(table) + "." + columns[column] +
                              " holds bytes where the lobby keeps none");
            }
        }
        return params;
    }

    // Carries over the exchange's newest update time and highest unique id. The PostgreSQL row is
    // updated, not inserted, so the schema must already have put it there; its version is left to
    // AfterRows, which counts the copied offers.
    StoreStatus CopyExchangeState() {
        std::string error;
        const auto read = mSource.Prepare(
            "SELECT newest_update_time, last_unique_id FROM exchange_state WHERE id = 1", error);
        const PgStatement* write = mTarget.Prepare(
            "UPDATE exchange_state SET newest_update_time = $1, last_unique_id = $2", error);
        if (!read || !write) {
            return Failed("cannot copy the exchange's state: " + error);
        }
        // A missing row is an error too, and is not taken for a fresh exchange.
        if (read->Step() != SQLITE_ROW) {
            return Failed(mSource.Describe("cannot read the exchange's state"));
        }
        const auto written = mTarget.Run(*write, PgParams().Add(read->Int(0)).Add(read->Int(1)),
                                         "cannot copy the exchange's state");
        return written ? StoreStatus(Done{}) : StoreStatus(written.Error());
    }

    Database& mSource;
    PgConnection& mTarget;
    // Null until ColumnsOf first prepares it; the Copier never frees it.
    const PgStatement* mColumns = nullptr;
};

} // namespace

StoreResult<std::vector<CopiedRows>>
SqliteToPostgres::Copy(const std::string& sqlitePath, const std::string& conninfo, Logger* logger) {
    // Taking the error here keeps is_regular_file from throwing; a path that cannot be examined is
    // refused like a missing one.
    std::error_code missing;
    // Opening would make a new, empty file, and the copy would then move nothing without a word.
    if (!std::filesystem::is_regular_file(sqlitePath, missing)) {
        return Failed("no SQLite database at '" + sqlitePath + "'");
    }
    std::string error;
    const auto source = Database::Open(sqlitePath, error);
    if (!source) {
        return Failed(sqlitePath + ": " + error);
    }
    // A plain BEGIN takes its snapshot at the first read after it, and the transaction stays open
    // while the tables are read, so all of them are seen as of one moment. No COMMIT follows, as
    // the copy writes nothing to this side.
    const auto begin = source->Prepare("BEGIN", error);
    if (!begin || begin->Step() != SQLITE_DONE) {
        return Failed(source->Describe("cannot read the SQLite database"));
    }
    const auto target = PgConnection::Open(conninfo, logger, error);
    if (!target) {
        return Failed(error);
    }
    const std::string where = target->Describe() + ": ";
    // Comes before the copy's transaction, since LOCK TABLE and the column lookup need the tables
    // to exist.
    if (!PgSchema::Migrate(*target, error)) {
        return Failed(where + error);
    }
    Copier copier(*source, *target);
    // A placeholder failure until the callback replaces it. The callback can hand only a status to
    // InTransaction, so the row counts leave through this variable.
    StoreResult<std::vector<CopiedRows>> copied = Failed("");
    const auto done = target->InTransaction("cannot copy", [&]() -> StoreStatus {
        copied = copier.Run();
        return copied ? StoreStatus(Done{}) : StoreStatus(copied.Error());
    });
    // Tests the transaction, not `copied`: Run may have succeeded and the commit still fail, and
    // then the counts describe rows that were not kept.
    if (!done) {
        return Failed(where + done.Error().why);
    }
    return copied;
}

} // namespace server
