#pragma once
// The weighted filter every planner ranks its candidates by: a list of (property, weight) entries
// in the order the user ranked them, and the five switches of the filter panel. A plain value: the
// panel builds it from its widgets, the models and tools take it as an argument.
#include "planner/model/EnumItemProperty.h"

#include <vector>

struct FilterEntry {
    int mType = static_cast<int>(EnumItemProperty::NONE);
    /// 1.0 down to 0.1, in whole tenths.
    float mImportance = 1.0f;
};

struct FilterSwitches {
    /// The totals add every planner (else only the page concerned).
    bool mCommonParams = true;
    /// The wardrobe fills the sockets with the best jewels.
    bool mSearchJewels = true;
    /// Donate content scores 0.
    bool mHideDonateItems = true;
    /// Army-wide bonuses count for the specific troop properties they cover.
    bool mArmyProperties = true;
    bool mHideItemsWithoutAllProperties = true;
};

class Filter {
public:
    std::vector<FilterEntry> mEntries;
    FilterSwitches mSwitches;

    bool IsEmpty() const { return mEntries.empty(); }
    /// Appends `property` at the default weight (see DefaultTenthsAfter); false and no change
    /// when it is NONE, outside 0..105 or already listed.
    bool Add(int property);
    /// Orders the entries by weight, largest first (the ranking sort).
    void SortByWeight();
    /// The weight in tenths a new entry gets after `last`: 10 for the first entry, else a tenth
    /// below the last one's, never below 1.
    static int DefaultTenthsAfter(const FilterEntry* last);
    bool Contains(int property) const;
    /// The first entry that counts for a bonus of `type`: its own property, or (while the army
    /// switch is on) a property whose army-wide counterpart `type` is. Nothing when none does.
    const FilterEntry* EntryFor(int type) const;

    /// The filter score of a candidate whose first bonus of property p is `getProperty(p)` (0
    /// when none): the weighted sum over the entries, army-wide counterparts included while the
    /// army switch is on; bonuses of 0 or less never count.
    template <class Lookup> float Score(Lookup&& getProperty) const;

    /// The army-wide counterpart of a specific troop property, NONE when it has none (traps too).
    static int GetPropertyArmy(int id);
    /// Whether `id` belongs to the group whose army-wide property is `myProp` (traps included).
    static bool IsPropertyArmy(int id, int myProp);
};

template <class Lookup> float Filter::Score(Lookup&& getProperty) const {
    constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
    float score = 0.0f;
    for (const FilterEntry& entry : mEntries) {
        const float own = getProperty(entry.mType);
        if (own > 0.0f) {
            score += own * entry.mImportance;
        }
        if (mSwitches.mArmyProperties) {
            const int army = GetPropertyArmy(entry.mType);
            const float wide = army == kNone ? 0.0f : getProperty(army);
            if (wide > 0.0f) {
                score += wide * entry.mImportance;
            }
        }
    }
    return score;
}
