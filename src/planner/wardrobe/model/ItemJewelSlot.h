#pragma once
// One jewel socket of an equipment slot: the socketed jewel (if any), its quality (0..4) and a
// lock. Automatic filling (the filter, clearing) leaves a locked socket alone; the user's choice on
// the jewel page does not. Owned by its slot. The widgets that show it subscribe to `mOnChanged`.
#include "planner/model/ItemProperty.h"

#include <functional>

class Jewel;

class ItemJewelSlot {
public:
    /// Unless locked: no jewel, quality = `globalQuality` (at most gold).
    void Clear(int globalQuality);
    /// Automatic filling, unless locked: `jewel` (or none) at `globalQuality` (at most gold).
    void SetJewel(Jewel* jewel, int globalQuality);
    /// The user's choice, whatever the lock: `jewel` (or none) at the socket's quality. The caller
    /// recomputes the totals.
    void SelectJewel(Jewel* jewel);
    /// The user's quality choice (values above gold become gold); true when it changed, and the
    /// caller then recomputes the totals.
    bool SelectQuality(int quality);
    /// Sets the quality (codes: the wardrobe recomputes once at the end).
    void SetQuality(int quality);
    void OnLocked(bool isLocked);
    /// The socketed jewel's bonuses at the socket's quality; empty without a jewel.
    const ItemProperties& GetParams() const;

    /// Tells the socket's view that its state changed.
    void Refresh() const;

    Jewel* mSelectedJewel = nullptr;
    bool mIsLocked = false;
    int mQuality = 4;
    /// Called after every change of jewel, quality or lock.
    std::function<void()> mOnChanged;
};
