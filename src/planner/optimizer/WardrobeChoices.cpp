/*
 * Maps the unlocked wardrobe slots to item and jewel columns, and a solution back to equipped
 * items and filled sockets. AddTo rebuilds mSlots, whose pairs of item or jewel and column are
 * what ReadCurrent and Apply go by, so it has to run before them. Locked slots only add to the
 * program's constant and get no entry in mSlots, which is why Apply leaves them alone.
 */
#include "planner/optimizer/WardrobeChoices.h"

#include <algorithm>

namespace {
/// What `slot` adds as it stands (its item and sockets), as the wardrobe adds it.
Totals SlotBonuses(const ItemType& slot) {
    Totals adds;
    // Jewels count only together with an item, so an empty slot adds nothing even if its sockets
    // are filled.
    if (slot.mSelectedItem) {
        adds.Add(slot.GetParams());
        for (const ItemJewelSlot& socket : slot.mJewelSlots) {
            adds.Add(socket.GetParams());
        }
    }
    return adds;
}

// Tells whether a locked socket of the slot already has this jewel. AddSlot then offers no column
// for it, which keeps a jewel kind from being used twice in one slot.
bool HoldsLocked(const ItemType& slot, const Jewel* jewel) {
    return std::any_of(slot.mJewelSlots.begin(), slot.mJewelSlots.end(),
                       [jewel](const ItemJewelSlot& socket) {
                           return socket.mIsLocked && socket.mSelectedJewel == jewel;
                       });
}
} // namespace

WardrobeChoices::WardrobeChoices(EquipmentModel& wardrobe, const FilterSwitches& switches,
                                 int playerLevel, int globalQuality)
    : mWardrobe(wardrobe), mSwitches(switches), mPlayerLevel(playerLevel),
      mGlobalQuality(globalQuality) {}

void WardrobeChoices::AddTo(BuildProgram& program) {
    mSlots.clear();
    for (ItemType* slot : mWardrobe.mItemTypes) {
        if (slot->mLocked) {
            program.AddFixed(SlotBonuses(*slot));
        } else {
            AddSlot(program, *slot);
        }
    }
}

void WardrobeChoices::AddSlot(BuildProgram& program, ItemType& slot) {
    SlotChoices choices;
    choices.mSlot = &slot;
    Totals lockedSockets;
    int freeSockets = 0;
    for (const ItemJewelSlot& socket : slot.mJewelSlots) {
        if (socket.mIsLocked) {
            lockedSockets.Add(socket.GetParams());
        } else {
            ++freeSockets;
        }
    }
    std::vector<int> itemColumns;
    for (Item* item : slot.mItems) {
        if (!item->IsCandidate(mSwitches, mPlayerLevel)) {
            continue;
        }
        // The locked jewels count only while the slot has an item, so their bonuses ride on every
        // item column. At most one of those columns is taken, so they are never added twice.
        Totals adds = lockedSockets;
        adds.Add(item->GetParams(mGlobalQuality));
        const int column = program.AddChoice(adds);
        choices.mItems.emplace_back(item, column);
        itemColumns.push_back(column);
    }
    program.AddRow(SumOf(itemColumns), MipSense::AtMost, 1.0);

    if (mSwitches.mSearchJewels && freeSockets > 0 && !itemColumns.empty()) {
        // The row reads: jewels taken minus freeSockets times items taken is at most 0. With 3
        // free sockets, one item allows up to 3 jewels and no item allows none.
        std::vector<MipTerm> sockets = SumOf(itemColumns, -freeSockets);
        for (Jewel* jewel : mWardrobe.mJewels) {
            if (!jewel->IsCandidate(mSwitches) || HoldsLocked(slot, jewel)) {
                continue;
            }
            // A socket filled as the filter fills it: the jewel at the global quality.
            ItemJewelSlot socket;
            socket.SetJewel(jewel, mGlobalQuality);
            Totals adds;
            adds.Add(socket.GetParams());
            const int column = program.AddChoice(adds);
            choices.mJewels.emplace_back(jewel, column);
            sockets.push_back({column, 1.0});
        }
        // Read after the last jewel column is added, so each one has its objective coefficient to
        // sort by. Equal coefficients keep the wardrobe's jewel order.
        const auto& columns = program.Program().Columns();
        std::stable_sort(choices.mJewels.begin(), choices.mJewels.end(),
                         [&columns](const auto& a, const auto& b) {
                             return columns[static_cast<std::size_t>(a.second)].mObjective >
                                    columns[static_cast<std::size_t>(b.second)].mObjective;
                         });
        program.AddRow(std::move(sockets), MipSense::AtMost, 0.0);
    }
    mSlots.push_back(std::move(choices));
}

void WardrobeChoices::ReadCurrent(std::vector<double>& values) const {
    for (const SlotChoices& choices : mSlots) {
        const ItemType& slot = *choices.mSlot;
        for (const auto& [item, column] : choices.mItems) {
            Set(values, column, slot.mSelectedItem == item);
        }
        for (const auto& [jewel, column] : choices.mJewels) {
            const bool held = std::any_of(
                slot.mJewelSlots.begin(), slot.mJewelSlots.end(), [jewel](const auto& socket) {
                    // Locked sockets are skipped because their jewels are already counted in the
                    // item columns.
                    return !socket.mIsLocked && socket.mSelectedJewel == jewel;
                });
            // Jewels in a slot without an item are read as not taken, as the socket row would
            // otherwise be broken.
            Set(values, column, slot.mSelectedItem && held);
        }
    }
}

void WardrobeChoices::Apply(const std::vector<double>& values) {
    for (const SlotChoices& choices : mSlots) {
        ItemType& slot = *choices.mSlot;
        // Cleared before the solution goes in, so a slot for which no item is taken isn't given
        // one here.
        slot.Clear(mGlobalQuality);
        for (const auto& [item, column] : choices.mItems) {
            if (IsTaken(values, column)) {
                // OnItemsChanged takes a position in mItems, not an item, so the position is
                // looked up.
                const auto position =
                    std::find(slot.mItems.begin(), slot.mItems.end(), item) - slot.mItems.begin();
                slot.OnItemsChanged(static_cast<int>(position), EquipFrom::User);
            }
        }
        // The best jewels into the first free sockets, as the filter fills them.
        auto jewel = choices.mJewels.begin();
        // One iterator runs through the sorted jewels across all sockets, and a locked socket
        // doesn't advance it. With A and C taken out of A, B, C and the first socket locked, the
        // second socket gets A and the third C.
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            if (slot.mJewelSlots[static_cast<std::size_t>(k)].mIsLocked) {
                continue;
            }
            while (jewel != choices.mJewels.end() && !IsTaken(values, jewel->second)) {
                ++jewel;
            }
            // Once the taken jewels run out, the remaining unlocked sockets are set to null. The
            // iterator moves on after a use, so no jewel is placed twice.
            Jewel* chosen = jewel == choices.mJewels.end() ? nullptr : (jewel++)->first;
            slot.SetJewel(chosen, k, Fill::Automatic, mGlobalQuality);
        }
    }
}
