/*
 * Paints one slot model into its widgets and keeps them current through callbacks. Bind installs a
 * callback on the slot and on each of its sockets, then paints once; a socket's change repaints
 * that socket alone, while a slot's change repaints the sockets too.
 */
#include "planner/wardrobe/WardrobeSlotView.h"

#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/wardrobe/model/ItemType.h"

void WardrobeSocketView::Show(const ItemJewelSlot& socket) const {
    pictures::ShowJewel(mSlot, mJewelImage, socket.mSelectedJewel, socket.mQuality);
}

void WardrobeSlotView::Bind(ItemType& slot) const {
    const WardrobeSlotView* view = this;
    // The callbacks hold plain addresses of this view and of the model, so both must stay in place
    // while the callbacks are installed.
    slot.mOnChanged = [view, &slot] { view->Show(slot); };
    for (std::size_t k = 0; k < mSockets.size(); ++k) {
        ItemJewelSlot& socket = slot.mJewelSlots[k];
        const WardrobeSocketView* socketView = &mSockets[k];
        socket.mOnChanged = [socketView, &socket] { socketView->Show(socket); };
        socketView->Show(socket);
    }
    Show(slot);
}

void WardrobeSlotView::Show(const ItemType& slot) const {
    if (mCaption) {
        LocalizeManager::FixArabic(mCaption, LocalizeManager::GetItemType(slot.mType));
    }
    if (mLock) {
        mLock->setVisible(slot.mLocked);
    }
    pictures::ShowItem(mSlot, mItemImage, slot.mSelectedItem, slot.mQuality, slot.mType);
    // The sockets' tooltips follow the language with the caption.
    for (std::size_t k = 0; k < mSockets.size(); ++k) {
        mSockets[k].Show(slot.mJewelSlots[k]);
    }
}
