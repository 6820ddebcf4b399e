/*
 * Folds the filter's entries into one weight per property, then scores a build as the sum of each
 * weight times its total.
 */
#include "planner/optimizer/BuildObjective.h"

PropertyWeights ObjectiveWeights(const Filter& filter) {
    PropertyWeights weights{};
    for (const FilterEntry& entry : filter.mEntries) {
        if (entry.mType < 0 || entry.mType >= Totals::kCount) {
            continue;
        }
        // Added, not assigned, because several entries can reach one property, directly or as an
        // army counterpart: weights 2 and 3 make 5.
        weights[static_cast<std::size_t>(entry.mType)] += entry.mImportance;
        const int army = Filter::GetPropertyArmy(entry.mType);
        if (filter.mSwitches.mArmyProperties && army != Totals::kNone) {
            weights[static_cast<std::size_t>(army)] += entry.mImportance;
        }
    }
    return weights;
}

double BuildObjective(const PropertyWeights& weights, const Totals& totals) {
    double objective = 0.0;
    for (int p = 0; p < Totals::kCount; ++p) {
        objective += weights[static_cast<std::size_t>(p)] * totals.Value(p);
    }
    return objective;
}
