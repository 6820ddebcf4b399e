#pragma once
// One equipment item: a candidate of one slot, with a bonus list per quality (0 white .. 5
// orange), the player level it needs, its set and its donate flag. Items are made from the content
// at start-up and owned by their slot (ItemType); their id is their position under the slot, so it
// names them in equipment codes. The item's picture (its kind with its set's emblem) shows only
// while it is its slot's item.
#include "planner/model/Filter.h"
#include "planner/model/ItemProperty.h"

#include <QString>
#include <array>

class ItemType;

class Item {
public:
    static constexpr int sQualityCount = 6;

    /// Joins slot `itemType` as the item with id `id`.
    void Init(ItemType* itemType, int id);
    /// The bonus list at `quality`; an empty list for a quality outside 0..5.
    const ItemProperties& GetParams(int quality) const;
    /// The value of the first bonus of property `id` at quality `colorId`; 0 when none.
    float GetProperty(int id, int colorId) const;
    /// Sets 1 and 2 are donate sets; an item may also be marked on its own.
    bool IsDonate() const;
    /// A candidate at all: not a donate item while `switches` hide donate content, and within
    /// `playerLevel`.
    bool IsCandidate(const FilterSwitches& switches, int playerLevel) const;
    /// The item's rank under `filter` at `quality`: 0 for an item that is no candidate, else the
    /// filter score.
    void ApplyFilter(const Filter& filter, int quality, int playerLevel);

    int mId = -1;
    int mType = 0;
    int mSet = 0;
    int mLevel = 1;
    int mNameId = 0;
    bool mIsDonate = false;
    /// Which of its slot kind's pictures draws it (a bow, a staff...).
    int mPicture = 0;
    /// The bonus lists by quality number.
    std::array<ItemProperties, sQualityCount> mColoredParams;
    ItemType* mItemType = nullptr;
    float mImportance = 0.0f;
};
