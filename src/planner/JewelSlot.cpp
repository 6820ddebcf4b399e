/*
 * Shows and edits whichever item socket is bound: edits go to that socket first, then Refresh
 * redraws from it, so SetJewel must bind one before an edit.
 */
#include "planner/JewelSlot.h"

#include "planner/ItemJewelSlot.h"

void JewelSlot::SetJewel(ItemJewelSlot* pattern) {
    mPattern = pattern;
    Refresh();
}

void JewelSlot::SelectJewel(Jewel* jewel) {
    mPattern->SelectJewel(jewel);
    Refresh();
}

void JewelSlot::SelectQuality(int quality) {
    mPattern->SelectQuality(quality);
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
    mPattern->ShowOn(mSlot, mJewelImage);
}
