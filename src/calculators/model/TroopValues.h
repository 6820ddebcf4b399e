#pragma once
// The seven values of troops: what one troop of a tier costs and gives (content), and their sums
// over the counts typed into the army calculator. Sums stop at the largest 64-bit value instead of
// wrapping round to a negative one.
#include <QtGlobal>
#include <array>

enum class TroopValue { Time, Might, Food, Stone, Timber, Ore, Gold };
constexpr int kTroopValueCount = 7;

/// Indexed by TroopValue; times in seconds.
using TroopValues = std::array<qint64, kTroopValueCount>;

inline qint64& ValueOf(TroopValues& values, TroopValue value) {
    return values[static_cast<std::size_t>(value)];
}
inline qint64 ValueOf(const TroopValues& values, TroopValue value) {
    return values[static_cast<std::size_t>(value)];
}

/// `sums` += `count` x `perTroop`, value by value; `count` and the values are not below 0.
void AddTroops(TroopValues& sums, qint64 count, const TroopValues& perTroop);
/// `sums` += `more`, value by value.
void AddSums(TroopValues& sums, const TroopValues& more);
