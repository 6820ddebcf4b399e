#include "server/Database.h"

#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace server {

namespace {

// Forward migrations of every feature's tables: entry i takes the schema from version i to i + 1.
// Never edit a released entry; add a new one.
constexpr const char* Migrations[] = {
    // 1: users and the exchange's newest update time.
    "CREATE TABLE users ("
    "  user_id INTEGER PRIMARY KEY,"
    "  slot INTEGER NOT NULL UNIQUE,"
    "  device_id TEXT NOT NULL UNIQUE,"
    "  login_token TEXT NOT NULL,"
    "  created_at INTEGER NOT NULL);"
    "CREATE TABLE exchange_state ("
    "  id INTEGER PRIMARY KEY CHECK (id = 1),"
    "  newest_update_time INTEGER NOT NULL);",
    // 2: the exchange's offers, and the highest unique id ever given (ids are never reused).
    "INSERT OR IGNORE INTO exchange_state (id, newest_update_time) VALUES (1, -1);"
    "ALTER TABLE exchange_state ADD COLUMN last_unique_id INTEGER NOT NULL DEFAULT -1;"
    "CREATE TABLE offers ("
    "  unique_id INTEGER PRIMARY KEY,"
    "  slot INTEGER NOT NULL UNIQUE,"
    "  seller_id INTEGER NOT NULL,"
    "  update_stamp INTEGER NOT NULL UNIQUE,"
    "  changed_at INTEGER NOT NULL,"
    "  t1_infantry INTEGER NOT NULL, t1_ranged INTEGER NOT NULL,"
    "  t1_cavalry INTEGER NOT NULL, t1_siege_engine INTEGER NOT NULL,"
    "  t2_infantry INTEGER NOT NULL, t2_ranged INTEGER NOT NULL,"
    "  t2_cavalry INTEGER NOT NULL, t2_siege_engine INTEGER NOT NULL,"
    "  t3_infantry INTEGER NOT NULL, t3_ranged INTEGER NOT NULL,"
    "  t3_cavalry INTEGER NOT NULL, t3_siege_engine INTEGER NOT NULL,"
    "  t4_infantry INTEGER NOT NULL, t4_ranged INTEGER NOT NULL,"
    "  t4_cavalry INTEGER NOT NULL, t4_siege_engine INTEGER NOT NULL,"
    "  food INTEGER NOT NULL, stone INTEGER NOT NULL, wood INTEGER NOT NULL,"
    "  ore INTEGER NOT NULL, gold INTEGER NOT NULL, might INTEGER NOT NULL,"
    "  price INTEGER NOT NULL, guarantor INTEGER NOT NULL,"
    "  info TEXT NOT NULL, equipment TEXT NOT NULL, heroes TEXT NOT NULL,"
    "  fams TEXT NOT NULL, academy TEXT NOT NULL,"
    "  vip INTEGER NOT NULL, gem INTEGER NOT NULL, star INTEGER NOT NULL,"
    "  archaic_tome INTEGER NOT NULL,"
    "  t5_infantry INTEGER NOT NULL, t5_ranged INTEGER NOT NULL,"
    "  t5_cavalry INTEGER NOT NULL, t5_siege_engine INTEGER NOT NULL);"
    "CREATE INDEX offers_by_seller ON offers (seller_id);",
    // 3: the arena: each user's vote on a counter lineup against an enemy lineup, and the sums of
    // the votes, which every answer reads.
    "CREATE TABLE arena_votes ("
    "  user_id INTEGER NOT NULL REFERENCES users (user_id),"
    "  enemy INTEGER NOT NULL,"
    "  team INTEGER NOT NULL,"
    "  is_like INTEGER NOT NULL,"
    "  PRIMARY KEY (user_id, enemy, team)) WITHOUT ROWID;"
    "CREATE TABLE arena_counters ("
    "  enemy INTEGER NOT NULL,"
    "  team INTEGER NOT NULL,"
    "  likes INTEGER NOT NULL,"
    "  dislikes INTEGER NOT NULL,"
    "  PRIMARY KEY (enemy, team)) WITHOUT ROWID;",
    // 4: the offers without indexes but their key. The server looks offers up in memory and keeps
    // slots and stamps unique itself, and each index was pages more to write for every listing.
    "CREATE TABLE offers_kept ("
    "  unique_id INTEGER PRIMARY KEY,"
    "  slot INTEGER NOT NULL,"
    "  seller_id INTEGER NOT NULL,"
    "  update_stamp INTEGER NOT NULL,"
    "  changed_at INTEGER NOT NULL,"
    "  t1_infantry INTEGER NOT NULL, t1_ranged INTEGER NOT NULL,"
    "  t1_cavalry INTEGER NOT NULL, t1_siege_engine INTEGER NOT NULL,"
    "  t2_infantry INTEGER NOT NULL, t2_ranged INTEGER NOT NULL,"
    "  t2_cavalry INTEGER NOT NULL, t2_siege_engine INTEGER NOT NULL,"
    "  t3_infantry INTEGER NOT NULL, t3_ranged INTEGER NOT NULL,"
    "  t3_cavalry INTEGER NOT NULL, t3_siege_engine INTEGER NOT NULL,"
    "  t4_infantry INTEGER NOT NULL, t4_ranged INTEGER NOT NULL,"
    "  t4_cavalry INTEGER NOT NULL, t4_siege_engine INTEGER NOT NULL,"
    "  food INTEGER NOT NULL, stone INTEGER NOT NULL, wood INTEGER NOT NULL,"
    "  ore INTEGER NOT NULL, gold INTEGER NOT NULL, might INTEGER NOT NULL,"
    "  price INTEGER NOT NULL, guarantor INTEGER NOT NULL,"
    "  info TEXT NOT NULL, equipment TEXT NOT NULL, heroes TEXT NOT NULL,"
    "  fams TEXT NOT NULL, academy TEXT NOT NULL,"
    "  vip INTEGER NOT NULL, gem INTEGER NOT NULL, star INTEGER NOT NULL,"
    "  archaic_tome INTEGER NOT NULL,"
    "  t5_infantry INTEGER NOT NULL, t5_ranged INTEGER NOT NULL,"
    "  t5_cavalry INTEGER NOT NULL, t5_siege_engine INTEGER NOT NULL);"
    "INSERT INTO offers_kept SELECT * FROM offers;"
    "DROP TABLE offers;"
    "ALTER TABLE offers_kept RENAME TO offers;",
    // 5: what players send to improve the app: reports of wrong data, corrections of research
    // levels and translations of its texts. Each is kept as sent, with its sender and time; the
    // per-user indexes count a sender's last hour, the line index finds a line's newest
    // translation.
    "CREATE TABLE reports ("
    "  report_id INTEGER PRIMARY KEY,"
    "  user_id INTEGER NOT NULL REFERENCES users (user_id),"
    "  created_at INTEGER NOT NULL,"
    "  page INTEGER NOT NULL,"
    "  item_id INTEGER NOT NULL,"
    "  language INTEGER NOT NULL,"
    "  text TEXT NOT NULL);"
    "CREATE INDEX reports_by_user ON reports (user_id, created_at);"
    "CREATE TABLE research_corrections ("
    "  correction_id INTEGER PRIMARY KEY,"
    "  user_id INTEGER NOT NULL REFERENCES users (user_id),"
    "  created_at INTEGER NOT NULL,"
    "  page INTEGER NOT NULL,"
    "  name_id INTEGER NOT NULL,"
    "  level_index INTEGER NOT NULL,"
    "  value REAL NOT NULL,"
    "  academy_level INTEGER NOT NULL,"
    "  food INTEGER NOT NULL, stone INTEGER NOT NULL, wood INTEGER NOT NULL,"
    "  ore INTEGER NOT NULL, gold INTEGER NOT NULL, archaic_tomes INTEGER NOT NULL,"
    "  anima INTEGER NOT NULL, might INTEGER NOT NULL, time_seconds INTEGER NOT NULL,"
    "  technolabes INTEGER NOT NULL,"
    "  prerequisites TEXT NOT NULL);"
    "CREATE INDEX research_corrections_by_user ON research_corrections (user_id, created_at);"
    "CREATE TABLE translations ("
    "  translation_id INTEGER PRIMARY KEY,"
    "  user_id INTEGER NOT NULL REFERENCES users (user_id),"
    "  created_at INTEGER NOT NULL,"
    "  language INTEGER NOT NULL,"
    "  section INTEGER NOT NULL,"
    "  entry INTEGER NOT NULL,"
    "  text TEXT NOT NULL,"
    "  hidden INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX translations_by_line ON translations (language, section, entry, translation_id);"
    "CREATE INDEX translations_by_user ON translations (user_id, created_at);",
    // 6: what all users sent in the last hour is counted too, by time alone.
    "CREATE INDEX reports_by_time ON reports (created_at);"
    "CREATE INDEX research_corrections_by_time ON research_corrections (created_at);"
    "CREATE INDEX translations_by_time ON translations (created_at);",
    // 7: without the per-user indexes of what players send. The server counts each sender's last
    // hour in memory, loaded at start by time, and the indexes were pages more to write for every
    // report, correction and translation.
    "DROP INDEX reports_by_user;"
    "DROP INDEX research_corrections_by_user;"
    "DROP INDEX translations_by_user;",
};

/// The log's size at which a checkpoint is asked for (SQLite's own default for the automatic
/// one), and the size past which the writer waits for one that lets the log start over: with 4 KiB
/// pages, about 40 MiB.
constexpr int CheckpointFrames = 1000;
constexpr int CatchUpFrames = 10000;

} // namespace

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error) {
    // The file holds device ids and login tokens. SQLite would create it readable by everyone
    // (less the umask) and gives its -wal and -shm files the database file's permissions, so
    // creating it owner-only first keeps all three owner-only.
    const int created = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) {
        ::close(created);
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Database> database(new Database(db));
    database->mBegin = std::make_unique<Statement>(db, "BEGIN IMMEDIATE");
    database->mCommit = std::make_unique<Statement>(db, "COMMIT");
    database->mRollback = std::make_unique<Statement>(db, "ROLLBACK");
    database->mSavepoint = std::make_unique<Statement>(db, "SAVEPOINT unit");
    database->mRelease = std::make_unique<Statement>(db, "RELEASE unit");
    database->mRollbackTo = std::make_unique<Statement>(db, "ROLLBACK TO unit");
    if (!database->Configure(error) || !database->Migrate(error)) {
        error = "database " + path + ": " + error;
        return nullptr;
    }
    return database;
}

Database::~Database() {
    // The checkpointer's connection goes first; the statements must be finalised before the close.
    mCheckpointer.reset();
    mBegin.reset();
    mCommit.reset();
    mRollback.reset();
    mSavepoint.reset();
    mRelease.reset();
    mRollbackTo.reset();
    sqlite3_close(mDb);
}

int Database::SchemaVersion() {
    return static_cast<int>(std::size(Migrations));
}

std::unique_ptr<Statement> Database::Prepare(const char* sql, std::string& error) {
    StatementGate* const gate = this;
    auto statement = std::make_unique<Statement>(mDb, sql, gate);
    if (!statement->Ok()) {
        error = Describe("cannot prepare statement");
        return nullptr;
    }
    return statement;
}

int Database::Changes() const {
    return sqlite3_changes(mDb);
}

std::string Database::Describe(const char* what) const {
    return std::string(what) + ": " + sqlite3_errmsg(mDb);
}

StoreError Database::Failure(const char* what) const {
    const bool full = sqlite3_errcode(mDb) == SQLITE_FULL;
    return {full ? StoreError::Kind::Full : StoreError::Kind::Failed, Describe(what)};
}

bool Database::LimitSize(std::uint64_t bytes, std::string& error) {
    Statement pageSize(mDb, "PRAGMA page_size");
    if (!pageSize.Ok() || pageSize.Step() != SQLITE_ROW || pageSize.Int64(0) <= 0) {
        error = Describe("cannot read the page size");
        return false;
    }
    // SQLite's own limit of pages when none is given; it never lets a file shrink below its pages.
    constexpr std::uint64_t Unlimited = 4294967294;
    const std::uint64_t pages =
        bytes == 0
            ? Unlimited
            : std::max<std::uint64_t>(1, bytes / static_cast<std::uint64_t>(pageSize.Int64(0)));
    // A number of ours, not outside input; PRAGMA takes no bound parameters.
    const std::string limit = "PRAGMA max_page_count=" + std::to_string(std::min(pages, Unlimited));
    Statement apply(mDb, limit.c_str());
    if (!apply.Ok() || apply.Step() != SQLITE_ROW) {
        error = Describe("cannot limit the database's size");
        return false;
    }
    return true;
}

bool Database::CheckpointInBackground(std::string& error) {
    mCheckpointer = WalCheckpointer::Start(sqlite3_db_filename(mDb, "main"), error);
    if (!mCheckpointer) {
        return false;
    }
    // No checkpoint inside a commit any more: the hook only notes the log's size.
    sqlite3_wal_autocheckpoint(mDb, 0);
    sqlite3_wal_hook(mDb, &Database::OnWalCommit, this);
    mCatchUpAt = CatchUpFrames;
    return true;
}

int Database::OnWalCommit(void* database, sqlite3*, const char*, int frames) {
    static_cast<Database*>(database)->mWalFrames = frames;
    return SQLITE_OK;
}

void Database::Upkeep() {
    if (!mCheckpointer) {
        return;
    }
    if (mWalFrames < CatchUpFrames) {
        mCatchUpAt = CatchUpFrames;
    }
    if (mWalFrames >= mCatchUpAt) {
        // The log started over if nothing kept the pass from copying every frame; if something
        // did (a reader of old pages), the next wait comes after as many frames again.
        mCheckpointer->CatchUp();
        mCatchUpAt = mWalFrames + CatchUpFrames;
    } else if (mWalFrames >= CheckpointFrames) {
        mCheckpointer->Nudge();
    }
}

void Database::Begin() {
    mTurn = Turn::Pending;
    mWrote = false;
    mUndo.clear();
}

StoreStatus Database::Commit() {
    const Turn turn = std::exchange(mTurn, Turn::None);
    const bool wrote = std::exchange(mWrote, false);
    StoreError failed = mLost;
    switch (turn) {
    case Turn::None:
    case Turn::Pending:
        mUndo.clear();
        return Done{};
    case Turn::Open:
        if (Run(*mCommit)) {
            mUndo.clear();
            return Done{};
        }
        failed = Failure("cannot commit the turn");
        if (sqlite3_get_autocommit(mDb) == 0) {
            Run(*mRollback);
        }
        break;
    case Turn::Lost:
        break;
    }
    RunUndo();
    if (!wrote) {
        return Done{}; // reads only: nothing of them was lost
    }
    return failed;
}

void Database::OnUndo(std::function<void()> undo) {
    if (mTurn != Turn::None) {
        mUndo.push_back(std::move(undo));
    }
}

void Database::RunUndo() {
    for (auto undo = mUndo.rbegin(); undo != mUndo.rend(); ++undo) {
        (*undo)();
    }
    mUndo.clear();
}

bool Database::Enter() {
    switch (mTurn) {
    case Turn::None:
    case Turn::Open:
        return true;
    case Turn::Pending:
        if (!Run(*mBegin)) {
            return false;
        }
        mTurn = Turn::Open;
        return true;
    case Turn::Lost:
        return false;
    }
    return false;
}

void Database::Failed() {
    // Some failures (a full disk, an I/O error) roll the whole transaction back, not only the
    // statement. Before the turn wrote that loses nothing, and a new transaction may begin.
    if (mTurn == Turn::Open && sqlite3_get_autocommit(mDb) != 0) {
        mLost = Failure("the turn's transaction was rolled back");
        mTurn = mWrote ? Turn::Lost : Turn::Pending;
    }
}

bool Database::OpenUnit() {
    if (mTurn == Turn::None) {
        return Run(*mBegin);
    }
    return Enter() && Run(*mSavepoint);
}

bool Database::CloseUnit() {
    if (mTurn == Turn::None) {
        return Run(*mCommit);
    }
    if (!Run(*mRelease)) {
        return false;
    }
    mWrote = true;
    return true;
}

void Database::UndoUnit() {
    if (mTurn == Turn::None) {
        if (sqlite3_get_autocommit(mDb) == 0) {
            Run(*mRollback);
        }
    } else if (mTurn == Turn::Open) {
        Run(*mRollbackTo);
        Run(*mRelease);
    }
}

bool Database::Run(Statement& statement) {
    const Statement::Use use(statement);
    return statement.Step() == SQLITE_DONE;
}

bool Database::Configure(std::string& error) {
    sqlite3_busy_timeout(mDb, 5000);
    // WAL with synchronous=NORMAL: a commit is complete once its frames are written to the WAL
    // file, which survives the process being killed at any moment; only a power loss or kernel
    // crash can roll back the last commits, and even then the file stays consistent. FULL would
    // add an fsync per new user for a failure this service does not need to outlive.
    Statement journal(mDb, "PRAGMA journal_mode=WAL");
    if (!journal.Ok() || journal.Step() != SQLITE_ROW || journal.Text(0) != "wal") {
        error = Describe("cannot switch to WAL journal");
        return false;
    }
    return Exec("PRAGMA synchronous=NORMAL", error) && Exec("PRAGMA foreign_keys=ON", error);
}

bool Database::Migrate(std::string& error) {
    Statement version(mDb, "PRAGMA user_version");
    if (!version.Ok() || version.Step() != SQLITE_ROW) {
        error = Describe("cannot read schema version");
        return false;
    }
    const int current = version.Int(0);
    version.Reset();
    if (current > SchemaVersion()) {
        error = "schema version " + std::to_string(current) + " is newer than this server knows (" +
                std::to_string(SchemaVersion()) + ")";
        return false;
    }
    for (int next = current; next < SchemaVersion(); ++next) {
        // The version number is ours, not outside input; PRAGMA takes no bound parameters.
        const std::string setVersion = "PRAGMA user_version=" + std::to_string(next + 1);
        if (!Exec("BEGIN IMMEDIATE", error)) {
            return false;
        }
        if (!Exec(Migrations[next], error) || !Exec(setVersion.c_str(), error) ||
            !Exec("COMMIT", error)) {
            const std::string why = error;
            Exec("ROLLBACK", error);
            error = "migration to schema " + std::to_string(next + 1) + " failed: " + why;
            return false;
        }
    }
    // A new file holds, free, the pages of the indexes a later migration dropped: it starts
    // compact, so what its size limit allows is what it says. An older file reuses them instead.
    if (current == 0 && !Exec("VACUUM", error)) {
        error = "cannot compact the new database: " + error;
        return false;
    }
    return true;
}

bool Database::Exec(const char* sql, std::string& error) {
    // Only for fixed statements of this file: nothing from outside is ever part of `sql`.
    char* message = nullptr;
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errmsg(mDb);
        sqlite3_free(message);
        return false;
    }
    return true;
}

} // namespace server
