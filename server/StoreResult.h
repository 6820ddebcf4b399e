#pragma once
// What one call of a store gives back: its value, or why that call failed.

#include <optional>
#include <string>
#include <utility>

namespace server {

/// Why a store call failed.
struct StoreError {
    enum class Kind {
        /// The database may not grow: its size limit is reached or the disk is full. Reads go on,
        /// and so do writes that free room.
        Full,
        /// The database server cannot be reached now; the store tries again by itself, and the
        /// reads it answers from memory go on.
        Unavailable,
        /// Any other failure.
        Failed,
    };
    Kind kind = Kind::Failed;
    std::string why;
};

/// The outcome of one store call: its value, or the error of this very call. Nothing of it stays
/// in the store, so no later call can read an earlier call's failure as its own.
template <typename Value> class [[nodiscard]] StoreResult {
public:
    StoreResult(Value value) : mValue(std::move(value)) {}
    StoreResult(StoreError error) : mError(std::move(error)) {}

    bool Ok() const { return mValue.has_value(); }
    explicit operator bool() const { return Ok(); }
    Value& operator*() { return *mValue; }
    const Value& operator*() const { return *mValue; }
    Value* operator->() { return &*mValue; }
    const Value* operator->() const { return &*mValue; }
    /// Why the call failed; empty `why` when it did not.
    const StoreError& Error() const { return mError; }

private:
    std::optional<Value> mValue;
    StoreError mError;
};

/// The value of a write that gives nothing back.
struct Done {};
using StoreStatus = StoreResult<Done>;

} // namespace server
