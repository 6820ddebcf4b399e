#pragma once
// What a content loader returns: the loaded value, or a message saying which file and which entry
// is wrong and why. Loading never throws.
#include <QString>
#include <optional>
#include <utility>

template <typename T> class ContentResult {
public:
    static ContentResult Success(T value) {
        ContentResult result;
        result.mValue = std::move(value);
        return result;
    }
    static ContentResult Failure(QString error) {
        ContentResult result;
        result.mError = std::move(error);
        return result;
    }

    bool IsOk() const { return mValue.has_value(); }
    /// The loaded value; only to be read when IsOk().
    const T& Value() const { return *mValue; }
    T TakeValue() { return std::move(*mValue); }
    /// Empty when IsOk().
    const QString& Error() const { return mError; }

private:
    ContentResult() = default;

    std::optional<T> mValue;
    QString mError;
};
