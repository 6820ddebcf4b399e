#pragma once
// The widgets of one wardrobe slot: the kind's name, the frame with the equipped item's picture,
// the lock badge and the three socket frames. They show the slot model they are bound to and
// follow its changes; the scene owns the widgets.
#include <QLabel>
#include <QPointer>
#include <array>

class ItemType;
class ItemJewelSlot;

struct WardrobeSocketView {
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mJewelImage;

    void Show(const ItemJewelSlot& socket) const;
};

struct WardrobeSlotView {
    QPointer<QWidget> mSlot;
    /// Shows the equipped item's picture.
    QPointer<QLabel> mItemImage;
    QPointer<QWidget> mLock;
    /// Shows the kind's name.
    QPointer<QLabel> mCaption;
    std::array<WardrobeSocketView, 3> mSockets;

    /// Shows `slot` now and after each of its changes.
    void Bind(ItemType& slot) const;
    void Show(const ItemType& slot) const;
};
