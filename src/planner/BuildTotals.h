#pragma once
// The totals of the whole build, for pages that read one of them without being a planner of it
// (the research boost, the calculators' training speed). The controller implements it and
// outlives the pages. Main thread only.
#include "planner/model/Totals.h"

class BuildTotals {
public:
    virtual ~BuildTotals() = default;
    /// The totals of the last recompute.
    virtual const Totals& LastTotals() const = 0;
    /// The all-planner recompute, then its totals: whichever page's totals the panel shows now.
    virtual const Totals& RecomputedTotals() = 0;
};
