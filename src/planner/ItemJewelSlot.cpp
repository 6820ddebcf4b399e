/*
 * Holds the state of one jewel socket and redraws it on change. SetJewel respects the lock and
 * leaves the totals to its caller, while SelectJewel and SelectQuality ignore it and recompute.
 */
#include "planner/ItemJewelSlot.h"

#include "planner/GuiPageWardrobe.h"
#include "planner/Jewel.h"
#include "planner/Pictures.h"

#include <algorithm>

namespace {
int JewelQuality(int quality) {
    // Jewels may have fewer qualities than the global setting offers, so values are brought into
    // the jewel range.
    return std::clamp(quality, 0, Jewel::sQualityCount - 1);
}
} // namespace

void ItemJewelSlot::Clear() {
    SetJewel(nullptr);
}

void ItemJewelSlot::SetJewel(Jewel* jewel) {
    if (mIsLocked) {
        return;
    }
    mSelectedJewel = jewel;
    mQuality = JewelQuality(GuiPageWardrobe::sGlobalQuality);
    Refresh();
}

void ItemJewelSlot::SelectJewel(Jewel* jewel) {
    mSelectedJewel = jewel;
    Refresh();
    GuiPageWardrobe::RecalcTotals();
}

void ItemJewelSlot::SelectQuality(int quality) {
    // The comparison uses the value before clamping; an equal one needs no recompute.
    if (quality == mQuality) {
        return;
    }
    SetQuality(quality);
    GuiPageWardrobe::RecalcTotals();
}

void ItemJewelSlot::SetQuality(int quality) {
    mQuality = JewelQuality(quality);
    Refresh();
}

const ItemProperties& ItemJewelSlot::GetParams() const {
    static const ItemProperties kNothing;
    return mSelectedJewel ? mSelectedJewel->GetParams(mQuality) : kNothing;
}

void ItemJewelSlot::Refresh() {
    ShowOn(mSlot, mJewelImage);
}

void ItemJewelSlot::ShowOn(QWidget* frame, QLabel* image) const {
    pictures::ShowJewel(frame, image, mSelectedJewel, mQuality);
}
