/*
 * Looks up one parsed slot's item in the current planner's model and draws it, or draws the empty
 * frame when the id finds nothing.
 */
#include "planner/wardrobe/GuiItemTypeView.h"

#include "planner/Pictures.h"
#include "planner/wardrobe/EquipmentPlanner.h"
#include "planner/wardrobe/model/Item.h"

void GuiItemTypeView::Clear() {
    pictures::ShowItem(mSlot, mItem, nullptr, 0, mType);
}

void GuiItemTypeView::OnItemsChangedFromCode(const ItemFromCode& pattern) {
    mPattern = pattern;
    const Item* item = EquipmentPlanner::sCurrent->Model().GetItem(mType, pattern.mId);
    if (!item) {
        Clear();
        return;
    }
    // A negative quality means the code named none: -1 takes the global quality, while 0 is a
    // quality of its own and stays.
    const int quality =
        pattern.mQuality >= 0 ? pattern.mQuality : EquipmentPlanner::sCurrent->GlobalQuality();
    pictures::ShowItem(mSlot, mItem, item, quality, mType);
}
