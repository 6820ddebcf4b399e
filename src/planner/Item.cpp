/*
 * Looks up an item's bonuses by quality and scores the item against the filter.
 */
#include "planner/Item.h"

#include "planner/GuiFilterPanel.h"
#include "shell/Korvana.h"

void Item::Init(ItemType* itemType, int id) {
    mItemType = itemType;
    mId = id;
}

const ItemProperties& Item::GetParams(int quality) const {
    // The result is a reference, so an unknown quality needs an empty list that outlives the call.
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

void Item::ApplyFilter(int quality) {
    mImportance = 0.0f;
    // Hidden donate items and items above the current level keep the score of 0.
    if ((GuiFilterPanel::sHideDonateItems && IsDonate()) || Korvana::sLevel < mLevel) {
        return;
    }
    mImportance = GuiFilterPanel::Score([this, quality](int p) { return GetProperty(p, quality); });
}
