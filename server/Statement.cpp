/*
 * Wraps one prepared statement: values are bound by parameter number from 1, Step runs it through
 * the optional gate, and columns are read by number from 0 while a row is current.
 */
#include "server/Statement.h"

#include <sqlite3.h>

namespace server {

Statement::Statement(sqlite3* db, const char* sql, StatementGate* gate) : mGate(gate) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &mStatement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(mStatement);
        mStatement = nullptr;
    }
}

Statement::~Statement() {
    // Finalizing null does nothing, so a statement that failed to prepare is destroyed the same
    // way.
    sqlite3_finalize(mStatement);
}

void Statement::Bind(int index, std::int32_t value) {
    sqlite3_bind_int(mStatement, index, value);
}

void Statement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(mStatement, index, value);
}

void Statement::Bind(int index, double value) {
    sqlite3_bind_double(mStatement, index, value);
}

void Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's view may end before the
    // step.
    sqlite3_bind_text(mStatement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

int Statement::Step() {
    // A refused statement never reaches SQLite, and the gate is not told of a failure.
    if (mGate && !mGate->Enter()) {
        return SQLITE_ABORT;
    }
    const int step = sqlite3_step(mStatement);
    if (mGate && step != SQLITE_ROW && step != SQLITE_DONE) {
        mGate->Failed();
    }
    return step;
}

std::int32_t Statement::Int(int column) const {
    return sqlite3_column_int(mStatement, column);
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(mStatement, column);
}

double Statement::Double(int column) const {
    return sqlite3_column_double(mStatement, column);
}

std::string Statement::Text(int column) const {
    // By its length: a text may hold NUL bytes, which a C string would end at.
    const auto* text = sqlite3_column_text(mStatement, column);
    // Asked after the text, since reading a column as text may convert it and change its byte
    // count.
    const int bytes = sqlite3_column_bytes(mStatement, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

// Call it before Text or a numeric read of the same column, as their conversions can leave the
// reported type undefined.
Statement::Type Statement::TypeOf(int column) const {
    switch (sqlite3_column_type(mStatement, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

void Statement::Reset() {
    sqlite3_reset(mStatement);
    // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound next time
    // NULL instead of an old value.
    sqlite3_clear_bindings(mStatement);
}

} // namespace server
