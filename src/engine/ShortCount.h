#pragma once
// The short form of a count with a unit letter: 999, 1.5k, 12M, 1.5B. Offers of the exchange show
// troops, resources, might, gems and tomes this way, and the research planner its costs. Below
// 100 of a unit one decimal is kept when it is at least a tenth; from 100 on the unit's whole
// number (rounded down). There is no unit above "B". Culture-dependent: the decimal is written as
// the given locale writes it (the device's for display).
#include <QLocale>
#include <QString>
#include <concepts>

namespace engine {

/// "-" for 0 and below; 1..999 as they are; 1,000..99,999 as 1.5k (12345 -> 12.3k, and 2k while
/// the remainder below the thousand is under a hundred: 2050 -> 2k); 100,000..999,999 as the whole
/// thousands (999999 -> 999k); the same with "M" for millions and "B" for billions (the 64-bit
/// form reaches 100B and more as whole billions).
QString GetCount(qint64 count, const QLocale& locale = QLocale());

/// The same for the 32-bit counts (and any other signed whole number) of offers and research.
template <std::signed_integral Count>
requires(!std::same_as<Count, qint64>) QString
    GetCount(Count count, const QLocale& locale = QLocale()) {
    return GetCount(static_cast<qint64>(count), locale);
}

} // namespace engine
