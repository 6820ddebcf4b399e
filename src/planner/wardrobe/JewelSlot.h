#pragma once
// The picture of one socket on the item page: it mirrors a socket of the shown slot (its jewel,
// quality frame and lock) and passes the jewel page's edits on to it.
// Ownership: `mPattern` is a socket of the wardrobe's model; not owned here.
#include <QLabel>
#include <QPointer>

class ItemJewelSlot;
class Jewel;

class JewelSlot {
public:
    /// Mirrors `pattern` from now on.
    void SetJewel(ItemJewelSlot* pattern);
    /// The user's choice of jewel for the socket (whatever its lock); the totals follow.
    void SelectJewel(Jewel* jewel);
    /// The user's choice of the socket's quality; the totals follow.
    void SelectQuality(int quality);
    void OnLocked(bool isLock);

    /// Shows the mirrored socket's state.
    void Refresh();

    QPointer<QWidget> mSlot;
    QPointer<QLabel> mJewelImage;
    QPointer<QWidget> mLock;
    ItemJewelSlot* mPattern = nullptr;
};
