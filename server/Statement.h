#pragma once
// Ownership of one prepared SQLite statement.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// What a statement asks before it runs, and tells when it failed: the connection's owner begins a
/// turn's transaction at the turn's first statement and notices a failure that cost it the
/// transaction.
class StatementGate {
public:
    /// Whether the statement may run now; false when it must fail without running.
    virtual bool Enter() = 0;
    /// The statement that entered failed.
    virtual void Failed() = 0;

protected:
    ~StatementGate() = default;
};

/// A statement prepared once on a connection and used for the connection's whole life. Finalised
/// on destruction, which must come before the connection closes. Parameters are always bound,
/// never spliced into the text, so outside input cannot change what a statement does.
class Statement {
public:
    /// Prepares `sql` on `db`; `Ok()` tells whether that worked. Every step passes `gate` first,
    /// when given.
    Statement(sqlite3* db, const char* sql, StatementGate* gate = nullptr);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return mStatement != nullptr; }

    void Bind(int index, std::int32_t value);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    /// SQLITE_ROW, SQLITE_DONE or an error code (SQLITE_ABORT when the gate did not let it run).
    int Step();
    std::int32_t Int(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    /// The storage class of a column's value in the current row (SQLite keeps any in any column).
    enum class Type { Null, Integer, Real, Text, Blob };
    Type TypeOf(int column) const;
    /// Ends the statement's use: resets it (releasing its read lock) and clears its bindings.
    void Reset();

    /// Resets the statement when a call leaves, whichever way it leaves.
    class Use {
    public:
        explicit Use(Statement& statement) : mUsed(statement) {}
        ~Use() { mUsed.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Statement& mUsed;
    };

private:
    sqlite3_stmt* mStatement = nullptr;
    StatementGate* mGate;
};

} // namespace server
