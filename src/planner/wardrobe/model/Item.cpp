/*
 * Answers what an item gives at a quality and how well it suits a filter; the score it stores is
 * what its slot ranks by.
 */
#include "planner/wardrobe/model/Item.h"

void Item::Init(ItemType* itemType, int id) {
    mItemType = itemType;
    mId = id;
}

const ItemProperties& Item::GetParams(int quality) const {
    // Static, so the returned reference outlives the call.
    static const ItemProperties kNothing;
    return quality >= 0 && quality < sQualityCount
               ? mColoredParams[static_cast<std::size_t>(quality)]
               : kNothing;
}

float Item::GetProperty(int id, int colorId) const {
    return FirstValueOf(GetParams(colorId), id);
}

bool Item::IsDonate() const {
    return mSet == 1 || mSet == 2 || mIsDonate;
}

bool Item::IsCandidate(const FilterSwitches& switches, int playerLevel) const {
    return !(switches.mHideDonateItems && IsDonate()) && playerLevel >= mLevel;
}

void Item::ApplyFilter(const Filter& filter, int quality, int playerLevel) {
    // Reset first, so a rejected item doesn't keep its score from an earlier filter.
    mImportance = 0.0f;
    if (!IsCandidate(filter.mSwitches, playerLevel)) {
        return;
    }
    mImportance = filter.Score([this, quality](int p) { return GetProperty(p, quality); });
}
