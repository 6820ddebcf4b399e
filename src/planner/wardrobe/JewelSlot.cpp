/*
 * Forwards jewel, quality and lock choices to the mirrored socket, then redraws the picture.
 * SetJewel has to supply a socket before an edit; only Refresh accepts a null one.
 */
#include "planner/wardrobe/JewelSlot.h"

#include "planner/Pictures.h"
#include "planner/wardrobe/EquipmentPlanner.h"
#include "planner/wardrobe/model/ItemJewelSlot.h"

void JewelSlot::SetJewel(ItemJewelSlot* pattern) {
    mPattern = pattern;
    Refresh();
}

void JewelSlot::SelectJewel(Jewel* jewel) {
    mPattern->SelectJewel(jewel);
    EquipmentPlanner::sCurrent->OnEquipmentEdited();
    Refresh();
}

void JewelSlot::SelectQuality(int quality) {
    // The recompute runs only when the socket answers true; the picture is redrawn either way.
    if (mPattern->SelectQuality(quality)) {
        EquipmentPlanner::sCurrent->OnEquipmentEdited();
    }
    Refresh();
}

void JewelSlot::OnLocked(bool isLock) {
    mPattern->OnLocked(isLock);
    Refresh();
}

void JewelSlot::Refresh() {
    if (!mPattern) {
        return;
    }
    if (mLock) {
        mLock->setVisible(mPattern->mIsLocked);
    }
    pictures::ShowJewel(mSlot, mJewelImage, mPattern->mSelectedJewel, mPattern->mQuality);
}
