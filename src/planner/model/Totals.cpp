/*
 * Sums bonuses into an array indexed by property number and ranks the positive totals for display.
 * Each Add builds on what the table already holds, so a new sum starts from a fresh or cleared
 * one.
 */
#include "planner/model/Totals.h"

#include <utility>

void Totals::Add(const ItemProperty& bonus) {
    // The type serves as an array index, so a number outside the table must be dropped before the
    // write.
    if (bonus.mType >= 0 && bonus.mType < kCount) {
        mValues[static_cast<std::size_t>(bonus.mType)] += static_cast<double>(bonus.mValue);
    }
}

void Totals::Add(const ItemProperties& bonuses) {
    for (const ItemProperty& bonus : bonuses) {
        Add(bonus);
    }
}

void Totals::Add(const Totals& other) {
    for (std::size_t p = 0; p < mValues.size(); ++p) {
        mValues[p] += other.mValues[p];
    }
}

double Totals::Value(int property) const {
    return property >= 0 && property < kCount ? mValues[static_cast<std::size_t>(property)] : 0.0;
}

std::vector<int> Totals::ShownOrder() const {
    std::vector<int> shown;
    for (int p = 0; p < kCount; ++p) {
        if (p != kNone && mValues[static_cast<std::size_t>(p)] > 0.0) {
            shown.push_back(p);
        }
    }
    // The swap can reorder equal totals: A=5, B=5, C=9 becomes C, B, A, where a stable sort would
    // give C, A, B.
    for (std::size_t j = 0; j < shown.size(); ++j) {
        std::size_t best = j;
        for (std::size_t k = j + 1; k < shown.size(); ++k) {
            if (Value(shown[k]) > Value(shown[best])) {
                best = k;
            }
        }
        std::swap(shown[j], shown[best]);
    }
    return shown;
}
