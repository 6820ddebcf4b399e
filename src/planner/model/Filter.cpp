/*
 * Maintains the ranked property list and decides which bonuses an entry answers. Add takes its
 * weight from the last entry, so appended entries step down by a tenth, and SortByWeight leaves
 * the smallest weight last for the next Add to continue from. EntryFor and Score both map through
 * GetPropertyArmy, so they agree on army-wide bonuses.
 */
#include "planner/model/Filter.h"

#include "planner/model/ExchangeSort.h"

#include <algorithm>

bool Filter::Add(int property) {
    const bool valid = property >= 0 && property < static_cast<int>(EnumItemProperty::COUNT) &&
                       property != static_cast<int>(EnumItemProperty::NONE);
    // A property listed twice would have its bonus counted twice by Score.
    if (!valid || Contains(property)) {
        return false;
    }
    const int tenths = DefaultTenthsAfter(mEntries.empty() ? nullptr : &mEntries.back());
    mEntries.push_back({property, static_cast<float>(tenths) * 0.1f});
    return true;
}

void Filter::SortByWeight() {
    ExchangeSort(mEntries, [](const FilterEntry& entry) { return entry.mImportance; });
}

int Filter::DefaultTenthsAfter(const FilterEntry* last) {
    if (!last) {
        return 10;
    }
    // The weights are float tenths: the small addition keeps 0.3f from reading as 2 tenths.
    const int tenths = static_cast<int>(last->mImportance * 10.0f + 0.0001f);
    // After 0.9 comes 0.8; after 0.1 the next entry also gets 0.1, since a weight of 0 would score
    // nothing.
    return tenths > 1 ? tenths - 1 : tenths;
}

bool Filter::Contains(int property) const {
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [property](const FilterEntry& entry) { return entry.mType == property; });
}

const FilterEntry* Filter::EntryFor(int type) const {
    for (const FilterEntry& entry : mEntries) {
        // The match runs one way: an entry for 12 answers a bonus of 27, but an entry for 27 does
        // not answer one of 12. With 13 listed before 27, a bonus of 27 returns the entry for 13.
        if (entry.mType == type ||
            (mSwitches.mArmyProperties && GetPropertyArmy(entry.mType) == type)) {
            return &entry;
        }
    }
    return nullptr;
}

int Filter::GetPropertyArmy(int id) {
    if (id >= 12 && id <= 15) {
        return 27;
    }
    if (id >= 17 && id <= 20) {
        return 28;
    }
    if (id >= 22 && id <= 25) {
        return 29;
    }
    switch (id) {
    case 87:
    case 90:
    case 93:
        return 70;
    case 88:
    case 91:
    case 94:
        return 71;
    case 89:
    case 92:
    case 95:
        return 72;
    default:
        return static_cast<int>(EnumItemProperty::NONE);
    }
}

bool Filter::IsPropertyArmy(int id, int myProp) {
    switch (myProp) {
    case 27:
        return id >= 12 && id <= 16;
    case 28:
        return id >= 17 && id <= 21;
    case 29:
        return id >= 22 && id <= 26;
    case 70:
        return id == 87 || id == 90 || id == 93;
    case 71:
        return id == 88 || id == 91 || id == 94;
    case 72:
        return id == 89 || id == 92 || id == 95;
    default:
        return false;
    }
}
