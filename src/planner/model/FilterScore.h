#pragma once
// A candidate's filter score with the parts that make it up, as every page shows it: the candidate
// list's rows and a detail page's bonus lines and filter total read the same parts, so the two
// never differ for the same candidate.
#include "planner/model/Filter.h"
#include "planner/model/ItemProperty.h"

#include <vector>

/// One bonus a filter entry counts, the entry's weight and what it adds to the score.
struct ScorePart {
    ItemProperty mBonus;
    float mWeight = 0.0f;
    float mContribution = 0.0f;
};

struct FilterScore {
    /// The filter's score (Filter::Score over the first bonus of each property).
    float mScore = 0.0f;
    /// What makes the score, in the filter's order: they add up to it (an army-wide bonus stands
    /// once for each entry it covers).
    std::vector<ScorePart> mParts;

    /// The score of `bonuses` under `filter`: each entry counts the first bonus of its own
    /// property and (while the army switch is on) the first bonus of its army-wide counterpart;
    /// bonuses of 0 or less count nothing.
    static FilterScore Of(const ItemProperties& bonuses, const Filter& filter);
    /// The parts that count a bonus of `property`.
    std::vector<ScorePart> PartsOf(int property) const;
};
