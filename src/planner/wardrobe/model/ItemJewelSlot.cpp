/*
 * Holds one socket's jewel, quality and lock, and reports changes through Refresh. SetJewel is the
 * only setter that obeys the lock; the others act on a locked socket too.
 */
#include "planner/wardrobe/model/ItemJewelSlot.h"

#include "planner/wardrobe/model/Jewel.h"

#include <algorithm>

namespace {
// Item qualities reach 5 but jewel qualities stop at 4, so a global quality of 5 becomes 4 here,
// and a negative one becomes 0.
int JewelQuality(int quality) {
    return std::clamp(quality, 0, Jewel::sQualityCount - 1);
}
} // namespace

void ItemJewelSlot::Clear(int globalQuality) {
    SetJewel(nullptr, globalQuality);
}

void ItemJewelSlot::SetJewel(Jewel* jewel, int globalQuality) {
    if (mIsLocked) {
        return;
    }
    mSelectedJewel = jewel;
    mQuality = JewelQuality(globalQuality);
    Refresh();
}

void ItemJewelSlot::SelectJewel(Jewel* jewel) {
    mSelectedJewel = jewel;
    Refresh();
}

bool ItemJewelSlot::SelectQuality(int quality) {
    if (quality == mQuality) {
        return false;
    }
    SetQuality(quality);
    return true;
}

void ItemJewelSlot::SetQuality(int quality) {
    mQuality = JewelQuality(quality);
    Refresh();
}

void ItemJewelSlot::OnLocked(bool isLocked) {
    mIsLocked = isLocked;
    Refresh();
}

const ItemProperties& ItemJewelSlot::GetParams() const {
    static const ItemProperties kNothing;
    return mSelectedJewel ? mSelectedJewel->GetParams(mQuality) : kNothing;
}

void ItemJewelSlot::Refresh() const {
    if (mOnChanged) {
        mOnChanged();
    }
}
