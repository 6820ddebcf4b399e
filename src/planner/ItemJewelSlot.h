#pragma once
// One jewel socket of an equipment slot: the socketed jewel (if any), its quality (0..4) and a
// lock. Automatic filling (the filter, clearing) leaves a locked socket alone; the user's choice on
// the jewel page does not. Owned by its slot; the widgets belong to the wardrobe's scene object.
#include "planner/ItemProperty.h"

#include <QLabel>
#include <QPointer>

class Jewel;

class ItemJewelSlot {
public:
    /// Unless locked: no jewel, quality = the global quality (at most gold), empty frame.
    void Clear();
    /// Automatic filling, unless locked: `jewel` (or none) at the global quality (at most gold).
    /// No recompute.
    void SetJewel(Jewel* jewel);
    /// The user's choice, whatever the lock: `jewel` (or none) at the socket's quality; then the
    /// totals are recomputed.
    void SelectJewel(Jewel* jewel);
    /// The user's quality choice (values above gold become gold); recomputes when it changes.
    void SelectQuality(int quality);
    /// Sets the quality without recomputing (codes: the wardrobe recomputes once at the end).
    void SetQuality(int quality);
    void OnLocked(bool isLocked) { mIsLocked = isLocked; }
    /// The socketed jewel's bonuses at the socket's quality; empty without a jewel.
    const ItemProperties& GetParams() const;

    /// Shows the socket's state on its widgets.
    void Refresh();
    /// Shows the socket's state on other widgets (the mirrors of the detail pages).
    void ShowOn(QWidget* frame, QLabel* image) const;

    QPointer<QWidget> mSlot;
    QPointer<QLabel> mJewelImage;
    Jewel* mSelectedJewel = nullptr;
    bool mIsLocked = false;
    int mQuality = 4;
};
