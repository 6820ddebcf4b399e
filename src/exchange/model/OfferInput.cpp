/*
 * Turns typed text into numbers in two layers: the optional readers report failure, and the count
 * readers built on them replace it with 0 and then apply their limits.
 */
#include "exchange/model/OfferInput.h"

#include <algorithm>

namespace OfferInput {

std::optional<qint32> ReadInt32(const QString& text) {
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<qint64> ReadInt64(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint32 ReadTroops(const QString& text) {
    // "2000000000" fits 32 bits and is cut to 999999999, but "3000000000" does not fit, fails to
    // read and gives 0; "-5" also gives 0.
    return std::clamp(ReadInt32(text).value_or(0), 0, kMaxTroops);
}

qint64 ReadResource(const QString& text) {
    return std::clamp(ReadInt64(text).value_or(0), qint64{0}, kMaxResource);
}

qint32 ReadPositive(const QString& text) {
    return std::max(ReadInt32(text).value_or(0), 0);
}

QString WithoutQuotes(QString text) {
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

} // namespace OfferInput
