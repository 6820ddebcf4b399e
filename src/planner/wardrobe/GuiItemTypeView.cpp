#include "planner/wardrobe/GuiItemTypeView.h"

#include "planner/Pictures.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/Item.h"

void GuiItemTypeView::Clear() {
    pictures::ShowItem(mSlot, mItem, nullptr, 0, mType);
}

void GuiItemTypeView::OnItemsChangedFromCode(const ItemFromCode& pattern) {
    mPattern = pattern;
    const Item* item = GuiPageWardrobe::Instance->GetItem(mType, pattern.mId);
    if (!item) {
        Clear();
        return;
    }
    const int quality = pattern.mQuality >= 0 ? pattern.mQuality : GuiPageWardrobe::sGlobalQuality;
    pictures::ShowItem(mSlot, mItem, item, quality, mType);
}
