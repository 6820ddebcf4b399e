#pragma once
// The one table of totals every planner adds its bonuses into: a running value per bonus
// property. The all-planner recompute clears it, lets each planner add, then shows the rows in
// `ShownOrder`. A plain value, so tools and tests read totals without any widget.
// Totals add up in double precision: the content's values are 32-bit floats, and a float running
// sum shows its rounding to the player (4.5 + 4.8 would read 9.299999). Filter scores keep their
// float arithmetic; only what is summed for display is wider.
#include "planner/model/EnumItemProperty.h"
#include "planner/model/ItemProperty.h"

#include <array>
#include <vector>

class Totals {
public:
    static constexpr int kCount = static_cast<int>(EnumItemProperty::COUNT);
    static constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);

    void Clear() { mValues.fill(0.0); }
    /// Adds one bonus; a property outside 0..105 adds nothing.
    void Add(const ItemProperty& bonus);
    void Add(const ItemProperties& bonuses);
    /// Adds every total of `other` (what one part of a build adds, into the whole).
    void Add(const Totals& other);
    /// The total of `property`, 0 outside 0..105.
    double Value(int property) const;
    /// The properties whose totals are above zero (NONE never), largest first. Equal totals come
    /// out as the selection sort the panel has always used leaves them.
    std::vector<int> ShownOrder() const;

private:
    std::array<double, kCount> mValues{};
};
