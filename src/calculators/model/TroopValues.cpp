/*
 * Adds troop values slot by slot and clamps at the largest 64-bit value; a sum that has reached it
 * stays there as further non-negative values are added.
 */
#include "calculators/model/TroopValues.h"

#include <limits>

namespace {
constexpr qint64 kLargest = std::numeric_limits<qint64>::max();

qint64 SaturatedAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? kLargest : sum;
}
} // namespace

void AddTroops(TroopValues& sums, qint64 count, const TroopValues& perTroop) {
    for (std::size_t k = 0; k < sums.size(); ++k) {
        qint64 product = 0;
        // An overflowing product skips the addition: the sum is not below 0, so the result would
        // be clamped anyway.
        sums[k] = __builtin_mul_overflow(count, perTroop[k], &product)
                      ? kLargest
                      : SaturatedAdd(sums[k], product);
    }
}

void AddSums(TroopValues& sums, const TroopValues& more) {
    for (std::size_t k = 0; k < sums.size(); ++k) {
        sums[k] = SaturatedAdd(sums[k], more[k]);
    }
}
