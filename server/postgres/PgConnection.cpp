/*
 * Keeps one libpq session for the lobby and turns its failures into the store's error kinds. Run
 * and Exec wait for their answers; statements queued by Defer or DeferWrite travel ahead of the
 * next run in one pipeline, or go out with Flush. When Failure or a read finds the session dead,
 * NoteLost drops it and its queue, and runs answer Unavailable from then on. Reconnect, called
 * again and again with the current time, then builds a new session step by step. Setup replays the
 * settings, channels and prepared statements there, so the statement handles callers hold stay
 * valid.
 */
#include "server/postgres/PgConnection.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace server {

namespace {

/// The first pause after a failed reconnect, and the longest.
constexpr std::int64_t FirstPauseMs = 100;
constexpr std::int64_t LongestPauseMs = 5000;
/// A reconnect the server has not answered within this is given up, and tried again later.
constexpr std::int64_t ConnectTimeoutMs = 5000;

// Text that is no number, or a number too large for the type, leaves the value at 0. An SQL null
// arrives as empty text and so reads as 0 too; Null tells the two apart.
template <typename Number> Number ParseNumber(const char* text, int length) {
    Number value{};
    std::from_chars(text, text + length, value);
    return value;
}

/// The value of `keyword` in `conninfo`'s options; empty when it has none.
std::string ValueOf(const PQconninfoOption* options, std::string_view keyword) {
    // Accepts null options, which is what PQconninfoParse gives for a string it cannot read.
    for (const PQconninfoOption* option = options; option && option->keyword; ++option) {
        if (option->keyword == keyword && option->val != nullptr) {
            return option->val;
        }
    }
    return {};
}

/// libpq's message `text` as one line of the log: its lines (libpq indents the later ones with a
/// tab) joined by a space, without the line end.
std::string OneLine(std::string_view text) {
    std::string line;
    bool space = false;
    for (const char c : text) {
        if (c == '\n' || c == '\t' || c == '\r' || c == ' ') {
            // The space is noted here and written before the next visible character, so runs
            // shrink to one and those at either end vanish: "ERROR:  a\n\tb\n" becomes "ERROR: a
            // b".
            space = !line.empty();
            continue;
        }
        if (space) {
            line += ' ';
            space = false;
        }
        line += c;
    }
    return line;
}

} // namespace

// Gives a text fit for logs and errors: it copies a fixed list of options and so leaves out the
// password. "dbname=lobby password=x" becomes "postgresql dbname=lobby". An unreadable string is
// not quoted, since it could hold a password as well.
std::string PgConnection::Describe(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        return "postgresql (unreadable connection string)";
    }
    std::string text = "postgresql";
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        const std::string_view key = option->keyword;
        if (option->val != nullptr && *option->val != '\0' &&
            (key == "dbname" || key == "host" || key == "hostaddr" || key == "port" ||
             key == "user")) {
            text += " " + std::string(key) + "=" + option->val;
        }
    }
    PQconninfoFree(options);
    return text;
}

// Asks libpq's parser, so a password inside a URL is found like one in keyword form. A string that
// cannot be parsed counts as holding none.
bool PgConnection::HoldsPassword(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    const bool holds = !ValueOf(options, "password").empty();
    PQconninfoFree(options);
    return holds;
}

namespace {

// The zero timeout makes this a look without a wait. An error or hang-up on the socket counts as
// ready too, so that the caller's next libpq step runs into it and reports it.
bool SocketReady(int socket, short events) {
    pollfd ready{socket, events, 0};
    return ::poll(&ready, 1, 0) > 0;
}

} // namespace

// PQclear accepts null, which is what a moved-from result holds.
PgResult::~PgResult() {
    PQclear(mResult);
}

PgResult::PgResult(PgResult&& other) noexcept : mResult(std::exchange(other.mResult, nullptr)) {}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
    // Without this test, assigning a result to itself would free it and then keep the freed
    // pointer.
    if (this != &other) {
        PQclear(mResult);
        mResult = std::exchange(other.mResult, nullptr);
    }
    return *this;
}

// A SELECT without rows is still Ok, as its status is PGRES_TUPLES_OK. A null result is not: libpq
// gives that when it ran out of memory or could not send.
bool PgResult::Ok() const {
    const ExecStatusType status = PQresultStatus(mResult);
    return mResult != nullptr && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
}

int PgResult::Rows() const {
    return PQntuples(mResult);
}

// PQcmdTuples gives the count as text: an UPDATE of three rows gives "3". For a command that
// counts no rows it is empty, which reads as 0.
std::int64_t PgResult::Changed() const {
    const char* changed = PQcmdTuples(mResult);
    return ParseNumber<std::int64_t>(changed, static_cast<int>(std::strlen(changed)));
}

bool PgResult::Null(int row, int column) const {
    return PQgetisnull(mResult, row, column) != 0;
}

// Relies on the text format, which the runs ask for with a result format of 0. A value beyond 32
// bits reads as 0, so wider columns need Int64.
std::int32_t PgResult::Int(int row, int column) const {
    return ParseNumber<std::int32_t>(PQgetvalue(mResult, row, column),
                                     PQgetlength(mResult, row, column));
}

std::int64_t PgResult::Int64(int row, int column) const {
    return ParseNumber<std::int64_t>(PQgetvalue(mResult, row, column),
                                     PQgetlength(mResult, row, column));
}

double PgResult::Double(int row, int column) const {
    return ParseNumber<double>(PQgetvalue(mResult, row, column), PQgetlength(mResult, row, column));
}

// The server writes booleans as "t" and "f"; an SQL null is empty text and reads as false.
bool PgResult::Bool(int row, int column) const {
    return PQgetvalue(mResult, row, column)[0] == 't';
}

std::string PgResult::Text(int row, int column) const {
    return std::string(PQgetvalue(mResult, row, column),
                       static_cast<std::size_t>(PQgetlength(mResult, row, column)));
}

// Empty when there is no result, and for errors libpq raised itself, such as a broken socket.
// Failure therefore looks at the connection's status besides this code.
std::string PgResult::SqlState() const {
    const char* state = mResult ? PQresultErrorField(mResult, PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

std::string PgResult::Message() const {
    if (mResult == nullptr) {
        return "no result";
    }
    return OneLine(PQresultErrorMessage(mResult));
}

PgParams& PgParams::Add(std::int32_t value) {
    mValues.push_back(std::to_string(value));
    return *this;
}

PgParams& PgParams::Add(std::int64_t value) {
    mValues.push_back(std::to_string(value));
    return *this;
}

PgParams& PgParams::Add(double value) {
    // The shortest text that reads back as the same double.
    std::array<char, 32> text{};
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code need not be looked at. 0.1 is sent as "0.1".
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    mValues.emplace_back(text.data(), end);
    return *this;
}

PgParams& PgParams::Add(bool value) {
    mValues.emplace_back(value ? "true" : "false");
    return *this;
}

PgParams& PgParams::Add(std::string_view text) {
    // libpq reads a text parameter up to its first NUL, so a text holding one would be stored cut
    // short. Once cleared, the flag stays cleared and Run refuses the whole set.
    mUsable = mUsable && text.find('\0') == std::string_view::npos;
    mValues.emplace_back(text);
    return *this;
}

PgParams& PgParams::AddNull() {
    mValues.emplace_back();
    // The null flags reach only as far as the last null. After 5, null, 7 there are three values
    // but two flags, and Pointers takes the value past the flags as not null.
    mNull.resize(mValues.size());
    mNull.back() = true;
    return *this;
}

PgParams& PgParams::AddArray(const std::vector<std::int32_t>& values) {
    std::string array = "{";
    for (const std::int32_t value : values) {
        // A size above 1 means that a number already follows the brace: 1, 2, 3 gives "{1,2,3}",
        // and no values give "{}".
        array += (array.size() > 1 ? "," : "") + std::to_string(value);
    }
    mValues.push_back(array + "}");
    return *this;
}

// The pointers lead into this object's own strings, so they hold only while it lives and gets no
// further values. A null pointer is how libpq is told of an SQL null.
std::vector<const char*> PgParams::Pointers() const {
    std::vector<const char*> pointers;
    pointers.reserve(mValues.size());
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        pointers.push_back(i < mNull.size() && mNull[i] ? nullptr : mValues[i].c_str());
    }
    return pointers;
}

// Waits for the server, unlike Reconnect. On failure the object is dropped and no retry is
// planned, so the caller decides what happens next.
std::unique_ptr<PgConnection> PgConnection::Open(const std::string& conninfo, Logger* logger,
                                                 std::string& error) {
    std::unique_ptr<PgConnection> connection(new PgConnection(conninfo, logger));
    if (!connection->Connect(error)) {
        error = Describe(conninfo) + ": " + error;
        return nullptr;
    }
    return connection;
}

// PQfinish accepts null, so this serves a live session, a half-made one and none.
PgConnection::~PgConnection() {
    PQfinish(mPending);
    PQfinish(mConnection);
}

bool PgConnection::IsConnectionString(std::string_view text) {
    if (text.starts_with("postgresql://") || text.starts_with("postgres://")) {
        return true;
    }
    // A plain path such as "lobby.db" is settled here. One that holds '=' goes to libpq, which
    // refuses option names it does not know, so "a=b.db" is not taken for a connection string.
    if (text.find('=') == std::string_view::npos) {
        return false;
    }
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(std::string(text).c_str(), &error);
    PQfreemem(error);
    PQconninfoFree(options);
    return options != nullptr;
}

pg_conn* PgConnection::Start(bool wait) const {
    // Ours first, then the operator's string, whose own values win; the encoding last, as every
    // text the server keeps is UTF-8.
    const char* keywords[] = {"connect_timeout",           "keepalives",
                              "keepalives_idle",           "keepalives_interval",
                              "keepalives_count",          "tcp_user_timeout",
                              "fallback_application_name", "dbname",
                              "client_encoding",           nullptr};
    // Each value belongs to the keyword at the same position, and a null ends both lists.
    // tcp_user_timeout is in milliseconds, the other times in seconds.
    const char* values[] = {
        "5", "1", "5", "2", "2", "5000", "korvana-lobbyd", mConninfo.c_str(), "UTF8", nullptr};
    // The last argument lets libpq expand a whole connection string given as dbname. Without
    // waiting, the result is just begun and has to be driven on by PQconnectPoll.
    return wait ? PQconnectdbParams(keywords, values, 1)
                : PQconnectStartParams(keywords, values, 1);
}

std::string PgConnection::ErrorOf(pg_conn* connection) {
    return connection ? OneLine(PQerrorMessage(connection)) : "out of memory";
}

bool PgConnection::Connect(std::string& error) {
    PQfinish(mConnection);
    mConnection = Start(true);
    if (PQstatus(mConnection) != CONNECTION_OK) {
        // The message lives in the connection object, so it is copied before PQfinish frees it.
        error = ErrorOf(mConnection);
        PQfinish(mConnection);
        mConnection = nullptr;
        return false;
    }
    return Setup(error);
}

bool PgConnection::Setup(std::string& error) {
    // The server's notices ("relation already exists, skipping") are not for the lobby's log.
    PQsetNoticeProcessor(
        mConnection, [](void*, const char*) {}, nullptr);
    // Differs in each session; TakeNotifications uses it to tell the lobby's own notifications
    // from those of others.
    mBackendPid = PQbackendPID(mConnection);
    mDeferred.clear();
    // The lobby never leaves a transaction waiting between its statements: one left open is a
    // lobby cut off mid-write, whose locks (the exchange's, an advisory lock) would hold every
    // other process's writes until the server noticed the dead connection, which TCP alone takes
    // hours to. The server ends such a session after a few seconds, and keeps its side of the
    // connection alive and timed out as the lobby does its own, so a host that is gone does not
    // keep a session (and the notices queued for it) for long either; nor does a lobby stopped
    // without losing its connection. The other processes' writes wait for such locks that long at
    // most.
    std::vector<std::string> setup = {
        "SET synchronous_commit = on",  "SET idle_in_transaction_session_timeout = '3s'",
        "SET tcp_keepalives_idle = 5",  "SET tcp_keepalives_interval = 2",
        "SET tcp_keepalives_count = 2", "SET tcp_user_timeout = 5000"};
    for (const std::string& channel : mChannels) {
        setup.push_back("LISTEN " + channel);
    }
    for (const std::string& sql : setup) {
        const PgResult done(PQexec(mConnection, sql.c_str()));
        if (!done.Ok()) {
            error = sql + ": " + done.Message();
            return false;
        }
    }
    // Prepared statements end with their session. Making them again under the same names keeps the
    // PgStatement pointers from Prepare usable across a reconnect.
    for (const auto& statement : mStatements) {
        const PgResult prepared(
            PQprepare(mConnection, statement->mName.c_str(), statement->mSql.c_str(), 0, nullptr));
        if (!prepared.Ok()) {
            error = "cannot prepare " + statement->mSql + ": " + prepared.Message();
            return false;
        }
    }
    return true;
}

// Names run k0, k1 and on, by the number of statements kept. A failed one is not kept, so its name
// goes to the next. Without a connection the statement is stored unchecked and prepared by the
// next Setup. The returned pointer stays valid as the list grows, since each statement is
// allocated on its own.
const PgStatement* PgConnection::Prepare(const char* sql, std::string& error) {
    auto statement = std::unique_ptr<PgStatement>(
        new PgStatement("k" + std::to_string(mStatements.size()), sql));
    if (mConnection != nullptr) {
        const PgResult prepared(PQprepare(mConnection, statement->mName.c_str(), sql, 0, nullptr));
        if (!prepared.Ok()) {
            error = "cannot prepare statement: " + prepared.Message();
            return nullptr;
        }
    }
    mStatements.push_back(std::move(statement));
    return mStatements.back().get();
}

bool PgConnection::Listen(const char* channel, std::string& error) {
    // Remembered before the command runs, so the next Setup listens on it even if this LISTEN
    // fails. The name goes into the SQL unquoted and must be a plain identifier, which the server
    // folds to lower case.
    mChannels.emplace_back(channel);
    const std::string listen = "LISTEN " + mChannels.back();
    const PgResult done(PQexec(mConnection, listen.c_str()));
    if (!done.Ok()) {
        error = listen + ": " + done.Message();
        return false;
    }
    return true;
}

StoreError PgConnection::Lost(const char* what) const {
    return {StoreError::Kind::Unavailable, std::string(what) + ": the database connection is lost"};
}

StoreResult<PgResult> PgConnection::Run(const PgStatement& statement, const PgParams& params,
                                        const char* what) {
    if (!Connected()) {
        return Lost(what);
    }
    // Checked before the queue is taken, so a refused text leaves the deferred statements waiting
    // for the next run.
    if (!params.Usable()) {
        return StoreError{StoreError::Kind::Failed, std::string(what) + ": a text holds NUL"};
    }
    const std::vector<const char*> values = params.Pointers();
    // Counts trips to the server, not statements: three deferred statements and this one add 1.
    ++mRuns;
    if (!mDeferred.empty()) {
        return RunPipelined(
            [&] {
                // Sent behind the deferred statements, so this one sees their effects. Its answer
                // is the one RunPipelined returns.
                return PQsendQueryPrepared(mConnection, statement.Name().c_str(), params.Count(),
                                           values.data(), nullptr, nullptr, 0) != 0;
            },
            what);
    }
    PgResult result(PQexecPrepared(mConnection, statement.Name().c_str(), params.Count(),
                                   values.data(), nullptr, nullptr, 0));
    if (!result.Ok()) {
        return Failure(what, result);
    }
    return result;
}

// The statement must return a row whose first column is an integer, as `SELECT count(*)` does.
StoreResult<std::int64_t> PgConnection::Count(const PgStatement& statement, const PgParams& params,
                                              const char* what) {
    const auto counted = Run(statement, params, what);
    if (!counted) {
        return counted.Error();
    }
    return counted->Int64(0, 0);
}

StoreStatus PgConnection::Exec(const char* sql, const char* what) {
    if (!Connected()) {
        return Lost(what);
    }
    ++mRuns;
    if (!mDeferred.empty()) {
        const auto done = RunPipelined(
            [&] {
                // Pipeline mode refuses the simple query protocol that PQexec uses. This form
                // takes a single command, so `sql` must be a single one: whether something is
                // queued decides which path it takes.
                return PQsendQueryParams(mConnection, sql, 0, nullptr, nullptr, nullptr, nullptr,
                                         0) != 0;
            },
            what);
        return done ? StoreStatus(Done{}) : StoreStatus(done.Error());
    }
    const PgResult result(PQexec(mConnection, sql));
    if (!result.Ok()) {
        return Failure(what, result);
    }
    return Done{};
}

// The statement and `answer` are kept as pointers and must live until the pipeline has run.
// `answer` may then hold a failed result, and it stays untouched when the connection is lost
// first.
void PgConnection::Defer(const PgStatement& statement, PgParams params, PgResult* answer) {
    // On a lost connection the next run fails anyway; nothing may wait for the next session.
    if (Connected()) {
        mDeferred.push_back({&statement, nullptr, std::move(params), false, answer});
    }
}

StoreStatus PgConnection::Flush(const char* what) {
    if (mDeferred.empty()) {
        return Done{};
    }
    if (!Connected()) {
        return Lost(what);
    }
    ++mRuns;
    // The callback sends nothing, and the false keeps it out of the count of awaited answers.
    const auto flushed = RunPipelined([] { return true; }, what, false);
    return flushed ? StoreStatus(Done{}) : StoreStatus(flushed.Error());
}

// Like Defer without an answer, but marked as a write, so that a failure of it is remembered in
// mDeferredWriteFailed.
void PgConnection::DeferWrite(const PgStatement& statement, PgParams params) {
    if (Connected()) {
        mDeferred.push_back({&statement, nullptr, std::move(params), true});
    }
}

void PgConnection::Defer(const char* sql) {
    if (Connected()) {
        // Keeps the pointer and not the text, so `sql` must outlive the next run, as a string
        // literal does.
        mDeferred.push_back({nullptr, sql, {}});
    }
}

// Anything but idle counts, a transaction that already failed included; TransactionAborted singles
// that one out.
bool PgConnection::InTransactionBlock() const {
    return Connected() && PQtransactionStatus(mConnection) != PQTRANS_IDLE;
}

// In this state the server refuses further statements until the transaction is rolled back.
bool PgConnection::TransactionAborted() const {
    return Connected() && PQtransactionStatus(mConnection) == PQTRANS_INERROR;
}

// Sends the queue, then `last`, then one sync, and reads the answers in the same order. With two
// deferred statements and a last one, answers 0 and 1 belong to the queue and answer 2 is
// returned. Outside a transaction block, and without transaction commands among them, the server
// treats everything up to the sync as one transaction, so a failure also undoes the statements
// before it.
template <typename Send>
StoreResult<PgResult> PgConnection::RunPipelined(Send last, const char* what, bool lastSends) {
    // Taken out first, so the queue is empty however this ends and no statement is sent twice.
    std::vector<DeferredStatement> deferred = std::exchange(mDeferred, {});
    if (PQenterPipelineMode(mConnection) == 0) {
        return Failure(what, PgResult());
    }
    std::size_t sent = 0;
    bool sending = true;
    for (const DeferredStatement& statement : deferred) {
        const std::vector<const char*> values = statement.params.Pointers();
        // The first statement that cannot be sent stops the sending; those behind it, and `last`,
        // stay unsent.
        sending = statement.params.Usable() &&
                  (statement.statement
                       ? PQsendQueryPrepared(mConnection, statement.statement->Name().c_str(),
                                             statement.params.Count(), values.data(), nullptr,
                                             nullptr, 0) != 0
                       : PQsendQueryParams(mConnection, statement.sql, 0, nullptr, nullptr, nullptr,
                                           nullptr, 0) != 0);
        if (!sending) {
            break;
        }
        ++sent;
    }
    sending = sending && last();
    sent += sending && lastSends ? 1 : 0;
    // Whatever went out is answered up to the sync, failed or not, so the connection stays usable.
    if (PQpipelineSync(mConnection) == 0) {
        NoteLost(PQerrorMessage(mConnection));
        return Lost(what);
    }
    std::optional<StoreError> failed;
    PgResult answer;
    for (std::size_t at = 0; at < sent; ++at) {
        PgResult result(PQgetResult(mConnection));
        // Fewer answers than statements means that answers can no longer be matched to their
        // senders, so the session is given up.
        if (result.mResult == nullptr || PQresultStatus(result.mResult) == PGRES_PIPELINE_SYNC) {
            NoteLost("the server's answers to a pipeline ran short");
            return Lost(what);
        }
        // One result a statement, then a null.
        while (PGresult* extra = PQgetResult(mConnection)) {
            PQclear(extra);
        }
        if (!failed && !result.Ok()) {
            // Statements behind a failed one are skipped (PIPELINE_ABORTED): the first failure is
            // the one to report.
            failed = Failure(what, result);
            // Set only if the first failure is itself a deferred write; a write merely skipped
            // behind another failure does not count. Position deferred.size() is the last
            // statement, outside the queue.
            mDeferredWriteFailed =
                mDeferredWriteFailed || (at < deferred.size() && deferred[at].write);
            // Failure may have freed the connection through NoteLost, so no more answers can be
            // read from it.
            if (!Connected()) {
                return *failed;
            }
        }
        // A failed result is handed over as well. Answers nobody asked for overwrite each other,
        // which leaves the last one to return.
        if (at < deferred.size() && deferred[at].answer != nullptr) {
            *deferred[at].answer = std::move(result);
        } else {
            answer = std::move(result);
        }
    }
    // The sync's own result has to be read first: libpq does not leave pipeline mode while results
    // are outstanding.
    const PgResult sync(PQgetResult(mConnection));
    if (PQresultStatus(sync.mResult) != PGRES_PIPELINE_SYNC ||
        PQexitPipelineMode(mConnection) == 0) {
        NoteLost("the pipeline did not end at its sync");
        return Lost(what);
    }
    // A failure the server reported comes before one in sending, as it belongs to an earlier
    // statement.
    if (failed) {
        return *failed;
    }
    if (!sending) {
        return StoreError{StoreError::Kind::Failed,
                          std::string(what) + ": " + ErrorOf(mConnection)};
    }
    return answer;
}

// Sorts a failure by SQLSTATE so that callers can tell "try later" from "broken". A unique
// violation, 23505, gives Failed, and a full disk, 53100, gives Full.
StoreError PgConnection::Failure(const char* what, const PgResult& result) {
    const std::string why = std::string(what) + ": " + result.Message();
    const std::string state = result.SqlState();
    // Class 08 stands for connection errors and 57P for a server shutting down or not yet
    // accepting sessions. With these the session is dropped even if the socket still looks fine.
    if (PQstatus(mConnection) != CONNECTION_OK || state.starts_with("08") ||
        state.starts_with("57P")) {
        NoteLost(result.Message());
        return {StoreError::Kind::Unavailable, why};
    }
    // A deadlock the server broke (two processes making the user of one device while each waits
    // for a lock of the other's turn): busy now, not broken.
    if (state == "40P01") {
        return {StoreError::Kind::Unavailable, why};
    }
    // Class 53: the server is out of disk, memory or connections.
    return {state.starts_with("53") ? StoreError::Kind::Full : StoreError::Kind::Failed, why};
}

// The status changes only when libpq uses the socket, so a server that vanished still counts as
// connected until the next read or write fails.
bool PgConnection::Connected() const {
    return mConnection != nullptr && PQstatus(mConnection) == CONNECTION_OK;
}

// A reconnect brings a new descriptor, so a caller that polls should ask again instead of keeping
// the old one. poll ignores -1.
int PgConnection::Socket() const {
    return Connected() ? PQsocket(mConnection) : -1;
}

int PgConnection::TakeNotifications() {
    if (!Connected()) {
        return 0;
    }
    // Reads what has arrived without waiting. PQnotifies looks only at input already read, so this
    // has to come first.
    if (PQconsumeInput(mConnection) == 0 || PQstatus(mConnection) != CONNECTION_OK) {
        NoteLost(PQerrorMessage(mConnection));
        return 0;
    }
    int fromOthers = 0;
    while (PGnotify* notification = PQnotifies(mConnection)) {
        // A session that listens also gets its own notifications: of three with one from this
        // session, 2 are counted.
        fromOthers += notification->be_pid != mBackendPid ? 1 : 0;
        PQfreemem(notification);
    }
    return fromOthers;
}

void PgConnection::NoteLost(const std::string& why) {
    // A second report of the same loss ends here, so there is one warning and the retry times are
    // not reset.
    if (mConnection == nullptr) {
        return;
    }
    const std::string reason = OneLine(why);
    PQfinish(mConnection);
    mConnection = nullptr;
    // The queued statements counted on the lost session and its transaction, so they must not run
    // in the next one.
    mDeferred.clear();
    mDeferredWriteFailed = false;
    // Zero lets the first attempt start at the next call of Reconnect; pauses begin after a
    // failure.
    mRetryAtMs = 0;
    mPauseMs = FirstPauseMs;
    mAttempts = 0;
    if (mLogger) {
        mLogger->Warn("database connection lost (" + Describe() + "): " + reason +
                      "; answering from memory and refusing writes as busy until it is back");
    }
}

// Does one round of work per call and returns true only in the call that brings the session back.
// False means either that a connection exists or that the attempt is unfinished, waiting or
// failed. `nowMs` must come from the same clock in every call, since start and retry times are
// kept from earlier ones.
bool PgConnection::Reconnect(std::int64_t nowMs) {
    if (mConnection != nullptr) {
        return false;
    }
    if (mPending == nullptr) {
        if (nowMs < mRetryAtMs) {
            return false;
        }
        ++mAttempts;
        mPending = Start(false);
        mPendingSinceMs = nowMs;
        // libpq wants a fresh attempt treated as if it had asked to write. PQstatus gives
        // CONNECTION_BAD for null too, so a failed allocation takes the failure path.
        mPendingState =
            PQstatus(mPending) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    }
    // Steps the connection as far as the server's answers allow without waiting for any: the
    // server loop goes on answering from memory meanwhile.
    while (mPendingState == PGRES_POLLING_READING || mPendingState == PGRES_POLLING_WRITING) {
        const short awaited = mPendingState == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        // The socket is asked for in each turn because libpq may change it between steps, for
        // instance when it tries another address.
        if (!SocketReady(PQsocket(mPending), awaited)) {
            if (nowMs - mPendingSinceMs < ConnectTimeoutMs) {
                return false;
            }
            mPendingState = PGRES_POLLING_FAILED;
            break;
        }
        mPendingState = PQconnectPoll(mPending);
    }
    // Stands for the timeout case; Setup or libpq's own message replaces it in the others.
    std::string error = "no answer within " + std::to_string(ConnectTimeoutMs) + " ms";
    if (mPendingState == PGRES_POLLING_OK) {
        // Setup works on mConnection, so the session moves there first. Unlike the steps above,
        // Setup waits for the answers to its statements.
        mConnection = std::exchange(mPending, nullptr);
        if (Setup(error)) {
            if (mLogger) {
                mLogger->Info("database connection back (" + Describe() + ") after " +
                              std::to_string(mAttempts) + " attempts");
            }
            return true;
        }
        // Moved back so that the shared clean-up below closes it and the lobby still counts as
        // disconnected.
        mPending = std::exchange(mConnection, nullptr);
    } else if (PQstatus(mPending) == CONNECTION_BAD) {
        error = ErrorOf(mPending);
    }
    PQfinish(mPending);
    mPending = nullptr;
    mRetryAtMs = nowMs + mPauseMs;
    // The pauses run 100, 200, 400, 800, 1600, 3200 and then 5000 ms, as 6400 is cut to the limit.
    // NoteLost sets them back to the first.
    mPauseMs = std::min(mPauseMs * 2, LongestPauseMs);
    if (mLogger) {
        mLogger->Debug("database reconnect attempt " + std::to_string(mAttempts) +
                       " failed: " + error);
    }
    return false;
}

} // namespace server
