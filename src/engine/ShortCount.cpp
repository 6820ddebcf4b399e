#include "engine/ShortCount.h"

#include "engine/NumberFormat.h"

namespace engine {

namespace {
struct Unit {
    qint64 mSize;
    double mFactor;
    QLatin1StringView mLetter;
};
// Largest first: a count takes the first unit it reaches.
constexpr Unit kUnits[] = {
    {1'000'000'000, 0.000000001, QLatin1StringView("B")},
    {1'000'000, 0.000001, QLatin1StringView("M")},
    {1'000, 0.001, QLatin1StringView("k")},
};
} // namespace

QString GetCount(qint64 count, const QLocale& locale) {
    if (count <= 0) {
        return QStringLiteral("-");
    }
    for (const Unit& unit : kUnits) {
        if (count < unit.mSize) {
            continue;
        }
        if (count >= unit.mSize * 100) {
            return QString::number(count / unit.mSize) + unit.mLetter;
        }
        // Scaled in double and kept as a 32-bit float, as offers have always shown their counts.
        const float scaled = static_cast<float>(static_cast<double>(count) * unit.mFactor);
        if (count % unit.mSize >= unit.mSize / 10) {
            return FormatGrouped(scaled, 1, locale) + unit.mLetter;
        }
        return QString::number(static_cast<qint64>(scaled)) + unit.mLetter;
    }
    return QString::number(count);
}

} // namespace engine
