#pragma once
// The lobby's connection to a PostgreSQL server through libpq: its results, its prepared
// statements, and what it does when the server goes away.

#include "server/Logger.h"
#include "server/StoreResult.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace server {

/// Owns one result of libpq and reads its values by row and column. Values come in libpq's text
/// form and are read by their length.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : mResult(result) {}
    ~PgResult();
    PgResult(PgResult&& other) noexcept;
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    /// Whether the statement ran to its end (with or without rows).
    bool Ok() const;
    int Rows() const;
    /// Rows an INSERT, UPDATE or DELETE changed.
    std::int64_t Changed() const;
    bool Null(int row, int column) const;
    std::int32_t Int(int row, int column) const;
    std::int64_t Int64(int row, int column) const;
    double Double(int row, int column) const;
    bool Bool(int row, int column) const;
    std::string Text(int row, int column) const;
    /// The five-character SQLSTATE of a failure, empty when there is none.
    std::string SqlState() const;
    std::string Message() const;

private:
    friend class PgConnection;
    pg_result* mResult = nullptr;
};

/// The parameters of one run of a statement, in libpq's text form. A text holding a NUL byte
/// cannot be sent (libpq reads C strings): the parameters are then unusable, and the run fails
/// instead of cutting the text short.
class PgParams {
public:
    PgParams& Add(std::int32_t value);
    PgParams& Add(std::int64_t value);
    PgParams& Add(double value);
    PgParams& Add(bool value);
    PgParams& Add(std::string_view text);
    PgParams& AddNull();
    /// A PostgreSQL array of whole numbers, for `= ANY($n)`.
    PgParams& AddArray(const std::vector<std::int32_t>& values);

    bool Usable() const { return mUsable; }
    int Count() const { return static_cast<int>(mValues.size()); }
    /// The values as libpq takes them; valid while the parameters live.
    std::vector<const char*> Pointers() const;

private:
    std::vector<std::string> mValues;
    std::vector<bool> mNull;
    bool mUsable = true;
};

class PgConnection;

/// A statement prepared once under a name of its own and again after every reconnect; handed out
/// by PgConnection::Prepare and valid while the connection lives. Its parameters are always bound,
/// never spliced into the text, so outside input cannot change what it does.
class PgStatement {
public:
    const std::string& Name() const { return mName; }

private:
    friend class PgConnection;
    PgStatement(std::string name, std::string sql) : mName(std::move(name)), mSql(std::move(sql)) {}
    std::string mName;
    std::string mSql;
};

/// One session with the database server. Every session commits synchronously (a commit is on the
/// server's disk, and on a synchronous standby's when one is configured, before it returns).
///
/// When the server goes away (a restart, a cut network) the calls fail as Unavailable at once
/// instead of waiting; `Reconnect`, called between requests, tries again with a growing pause and
/// logs the loss and the return once each. TCP keepalives and a user timeout are asked for unless
/// the connection string sets its own, so a cut network is noticed within seconds. The connection
/// string may hold a password: it is never logged (`Describe` names only the database, host and
/// user). One thread uses it at a time.
class PgConnection {
public:
    /// Connects to `conninfo` (a postgresql:// URL or key=value pairs, anything libpq takes);
    /// null, with `error` set, when that fails.
    static std::unique_ptr<PgConnection> Open(const std::string& conninfo, Logger* logger,
                                              std::string& error);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// Whether `text` is a PostgreSQL connection string rather than a file path: a postgresql:// or
    /// postgres:// URL, or key=value pairs libpq reads.
    static bool IsConnectionString(std::string_view text);
    /// The database, host and port of this connection, without the password: for logs.
    std::string Describe() const { return Describe(mConninfo); }
    /// The database, hosts, ports and user `conninfo` names, without its password.
    static std::string Describe(const std::string& conninfo);
    /// Whether `conninfo` holds a password.
    static bool HoldsPassword(const std::string& conninfo);

    /// Prepares `sql` now (false, with `error` set, when that fails) and after every reconnect.
    const PgStatement* Prepare(const char* sql, std::string& error);
    /// Runs `statement` with `params`; a failure, as `what` and why, when it does not finish.
    /// Statements deferred before go out ahead of it, in one pipeline: a failure of one of them is
    /// this run's.
    StoreResult<PgResult> Run(const PgStatement& statement, const PgParams& params,
                              const char* what);
    /// Runs `statement`, a query of one whole number (a count), and reads it.
    StoreResult<std::int64_t> Count(const PgStatement& statement, const PgParams& params,
                                    const char* what);
    /// Runs fixed text (a transaction's start and end, a migration): never outside input. With
    /// statements deferred, it goes out behind them and must be one statement.
    StoreStatus Exec(const char* sql, const char* what);
    /// Sends `statement` ahead of the next one that runs instead of on its own: for the statements
    /// of a transaction whose answers matter only when they fail (a savepoint, a lock), which then
    /// cost no round trip of their own.
    /// With `answer`, its answer is put there when it comes (a failure: the run's).
    void Defer(const PgStatement& statement, PgParams params = {}, PgResult* answer = nullptr);
    /// Fixed text of one statement, deferred as above.
    void Defer(const char* sql);
    /// A write deferred as above whose failure, found by a later run, is noted for its writer to
    /// take (`TakeDeferredWriteFailure`) rather than being only that run's.
    void DeferWrite(const PgStatement& statement, PgParams params);
    /// Whether a deferred write failed since the last call.
    bool TakeDeferredWriteFailure() { return std::exchange(mDeferredWriteFailed, false); }
    /// Sends the deferred statements now, alone; the failure of one of them.
    StoreStatus Flush(const char* what);
    /// How many statements wait to go out.
    std::size_t Deferred() const { return mDeferred.size(); }
    /// How many runs went to the server so far: when it has not moved, nothing deferred since went
    /// out.
    std::uint64_t Runs() const { return mRuns; }
    /// Forgets the statements deferred since there were `count`, which then never go out.
    void DropDeferred(std::size_t count) { mDeferred.resize(std::min(count, mDeferred.size())); }
    /// Whether a transaction is open on the server (statements that began it went out), and
    /// whether a failure in it aborted it.
    bool InTransactionBlock() const;
    bool TransactionAborted() const;
    /// A transaction of `writes` (which return a StoreStatus): begun, and committed when they all
    /// worked, else rolled back; `begin` is the statement that starts it. Not inside a turn: the
    /// stores' writes go through PgWriteTurns.
    template <typename Writes>
    StoreStatus InTransaction(const char* what, Writes writes, const char* begin = "BEGIN") {
        if (auto begun = Exec(begin, what); !begun) {
            return begun;
        }
        StoreStatus done = writes();
        if (done) {
            done = Exec("COMMIT", what);
        }
        if (!done && Connected()) {
            [[maybe_unused]] const auto ignored = Exec("ROLLBACK", what);
        }
        return done;
    }

    bool Connected() const;
    /// The socket notifications arrive on; -1 while not connected.
    int Socket() const;
    /// Starts listening on `channel` (a name of ours), now and after every reconnect.
    bool Listen(const char* channel, std::string& error);
    /// Reads what the server sent; how many notifications came from other sessions. A lost
    /// connection is noticed here too.
    int TakeNotifications();
    /// While the connection is lost, tries once more when its pause is over (a no-op otherwise).
    /// True when this call connected again: whatever was read before may have changed meanwhile.
    bool Reconnect(std::int64_t nowMs);

private:
    PgConnection(std::string conninfo, Logger* logger)
        : mConninfo(std::move(conninfo)), mLogger(logger) {}
    /// A new session with every statement prepared and every channel listened on; false, with
    /// `error` set, when that fails.
    bool Connect(std::string& error);
    /// A new session on the connection string with our settings: connected when `wait`, else
    /// started, to be stepped by PQconnectPoll.
    pg_conn* Start(bool wait) const;
    static std::string ErrorOf(pg_conn* connection);
    bool Setup(std::string& error);
    /// The failure of the last call, as a store reports it; notes a lost connection.
    StoreError Failure(const char* what, const PgResult& result);
    StoreError Lost(const char* what) const;
    /// Sends the deferred statements and then `last` (which sends one statement, false when it
    /// cannot; none without `lastSends`) in one pipeline, and reads their answers: `last`'s, or the
    /// first failure.
    template <typename Send>
    StoreResult<PgResult> RunPipelined(Send last, const char* what, bool lastSends = true);
    void NoteLost(const std::string& why);

    std::string mConninfo;
    Logger* mLogger;
    pg_conn* mConnection = nullptr;
    /// A reconnect under way, its start (steady ms) and its libpq polling state.
    pg_conn* mPending = nullptr;
    std::int64_t mPendingSinceMs = 0;
    int mPendingState = 0;
    std::vector<std::unique_ptr<PgStatement>> mStatements;
    /// A statement that waits to go out ahead of the next run: prepared, or fixed text.
    struct DeferredStatement {
        const PgStatement* statement;
        const char* sql;
        PgParams params;
        bool write = false;
        PgResult* answer = nullptr;
    };
    std::vector<DeferredStatement> mDeferred;
    bool mDeferredWriteFailed = false;
    std::uint64_t mRuns = 0;
    std::vector<std::string> mChannels;
    int mBackendPid = 0;
    /// While lost: the next attempt's time (steady ms) and the pause after it.
    std::int64_t mRetryAtMs = 0;
    std::int64_t mPauseMs = 0;
    int mAttempts = 0;
};

} // namespace server
