/*
 * Holds the wardrobe's state and applies the rules that span several slots. The owning arrays keep
 * slots and jewels alive, while the public pointer lists are what the methods walk, and ranking
 * reorders the jewel pointers without touching ownership. Content goes in first, then Init numbers
 * it, and only then do filters, codes and player choices make sense. Single-slot rules, such as
 * what a lock protects, are left to the slot and its sockets.
 */
#include "planner/wardrobe/model/EquipmentModel.h"

#include "planner/model/ExchangeSort.h"

#include <algorithm>

EquipmentModel::EquipmentModel() {
    for (int kind = 0; kind < kSlotCount; ++kind) {
        const auto k = static_cast<std::size_t>(kind);
        mOwnedSlots[k] = std::make_unique<ItemType>(kind);
        mItemTypes[k] = mOwnedSlots[k].get();
    }
}

void EquipmentModel::SetJewels(std::vector<std::unique_ptr<Jewel>> jewels) {
    // The assignment destroys the former jewels, so no socket may still hold one of them here. The
    // pointer list is rebuilt at once for the same reason.
    mOwnedJewels = std::move(jewels);
    mJewels.clear();
    for (const std::unique_ptr<Jewel>& jewel : mOwnedJewels) {
        mJewels.push_back(jewel.get());
    }
}

void EquipmentModel::Init(int globalQuality) {
    for (ItemType* slot : mItemTypes) {
        slot->OnStart(globalQuality);
    }
    for (std::size_t p = 0; p < mJewels.size(); ++p) {
        mJewels[p]->Init(static_cast<int>(p));
    }
}

void EquipmentModel::ApplyFilter(const Filter& filter, int playerLevel, int globalQuality) {
    for (ItemType* slot : mItemTypes) {
        if (filter.IsEmpty()) {
            slot->Clear(globalQuality);
        } else {
            slot->ApplyFilter(filter, playerLevel, globalQuality);
        }
    }
    // Jewels are scored and sorted before any socket is filled, since the loop below takes
    // candidates by position. The sort's callback keeps each jewel's stored id equal to its new
    // position.
    for (Jewel* jewel : mJewels) {
        jewel->ApplyFilter(filter, globalQuality);
    }
    ExchangeSort(
        mJewels, [](const Jewel* jewel) { return jewel->mImportance; },
        [this](std::size_t i) { mJewels[i]->mIdInArray = static_cast<int>(i); });

    // Runs after the slots have been dressed, because an automatic fill leaves the sockets of a
    // slot without an item empty.
    for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
        Jewel* candidate = nullptr;
        const auto position = static_cast<std::size_t>(k);
        // With jewel scores 5, 2 and 0, sockets 0 and 1 of each slot are offered the first two
        // jewels and socket 2 is offered none. With the jewel search off the candidate stays null,
        // which empties the sockets that may be changed.
        if (filter.mSwitches.mSearchJewels && position < mJewels.size() &&
            mJewels[position]->mImportance > 0.0f) {
            candidate = mJewels[position];
        }
        for (ItemType* slot : mItemTypes) {
            slot->SetJewel(candidate, k, Fill::Automatic, globalQuality);
        }
    }
}

void EquipmentModel::SetGlobalQuality(int quality) {
    for (ItemType* slot : mItemTypes) {
        slot->OnQualityChanged(quality, Fill::Automatic);
    }
}

void EquipmentModel::UnlockAll() {
    for (ItemType* slot : mItemTypes) {
        slot->UnLockWithJewels();
    }
}

bool EquipmentModel::CodeApply(const QString& code, int globalQuality) {
    // Unlocking comes first, since a locked slot ignores Clear and a locked socket keeps its
    // jewel.
    for (ItemType* slot : mItemTypes) {
        slot->UnLockWithJewels();
        slot->Clear(globalQuality);
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            slot->SetJewel(nullptr, k, Fill::Forced, globalQuality);
        }
    }
    // Read only after the emptying, so a refused code leaves a bare wardrobe and not the former
    // one.
    const std::optional<EquipmentCode::Slots> parsed = GetItemsFromCode(code);
    if (!parsed) {
        return false;
    }
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        mItemTypes[k]->OnItemsChangedFromCode((*parsed)[k], globalQuality);
    }
    return true;
}

void EquipmentModel::AddBonuses(Totals& totals) const {
    for (const ItemType* slot : mItemTypes) {
        // Jewels in a slot without an item add nothing, even if its sockets are filled.
        if (!slot->mSelectedItem) {
            continue;
        }
        totals.Add(slot->GetParams());
        for (const ItemJewelSlot& socket : slot->mJewelSlots) {
            totals.Add(socket.GetParams());
        }
    }
}

QString EquipmentModel::WriteCode() const {
    QString code;
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        // The separator goes before each chunk but the first, giving five for six slots.
        if (k > 0) {
            code += u':';
        }
        EquipmentCode::AppendSlot(code, *mItemTypes[k]);
    }
    return code;
}

std::optional<EquipmentCode::Slots> EquipmentModel::GetItemsFromCode(const QString& code) const {
    std::array<int, kSlotCount> counts{};
    for (std::size_t k = 0; k < mItemTypes.size(); ++k) {
        // The count bounds the ids a code may name: with 10 items, ids 0 to 9 are accepted.
        counts[k] = static_cast<int>(mItemTypes[k]->mItems.size());
    }
    return EquipmentCode::Read(code, counts, [this](int kind) { return JewelOfKind(kind); });
}

Item* EquipmentModel::GetItem(int kind, int itemId) const {
    if (kind < 0 || kind >= kSlotCount) {
        return nullptr;
    }
    return mItemTypes[static_cast<std::size_t>(kind)]->GetItem(itemId);
}

Jewel* EquipmentModel::JewelOfKind(int kind) const {
    // A kind that no jewel has, such as -1, falls through to null, which callers use to empty a
    // socket.
    for (Jewel* jewel : mJewels) {
        if (jewel->mType == kind) {
            return jewel;
        }
    }
    return nullptr;
}

bool EquipmentModel::TakeItem(int kind, int itemId,
                              const std::array<int, ItemType::kJewelSlotCount>& jewelKinds,
                              int globalQuality) {
    if (kind < 0 || kind >= kSlotCount) {
        return false;
    }
    ItemType& slot = *mItemTypes[static_cast<std::size_t>(kind)];
    // Ranking reorders the candidates, so an id is not a position and has to be searched for.
    const auto found = std::find_if(slot.mItems.begin(), slot.mItems.end(),
                                    [itemId](const Item* item) { return item->mId == itemId; });
    if (found == slot.mItems.end()) {
        return false;
    }
    // Done before equipping, while the slot still counts as empty; Forced is needed because an
    // automatic fill would leave an itemless slot's sockets empty. A slot that already had an item
    // keeps its jewels.
    if (!slot.mSelectedItem) {
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            slot.SetJewel(JewelOfKind(jewelKinds[static_cast<std::size_t>(k)]), k, Fill::Forced,
                          globalQuality);
        }
    }
    // Passes the position, not the id: if item 7 stands third, the argument is 2.
    slot.OnItemsChanged(static_cast<int>(found - slot.mItems.begin()), EquipFrom::User);
    return true;
}

void EquipmentModel::TakeJewel(int kind, int socket, int jewelKind) {
    if (kind < 0 || kind >= kSlotCount || socket < 0 || socket >= ItemType::kJewelSlotCount) {
        return;
    }
    mItemTypes[static_cast<std::size_t>(kind)]
        ->mJewelSlots[static_cast<std::size_t>(socket)]
        .SelectJewel(JewelOfKind(jewelKind));
}

std::optional<std::pair<int, int>> EquipmentModel::PlaceOf(const ItemJewelSlot* socket) const {
    for (int kind = 0; kind < kSlotCount; ++kind) {
        const auto& sockets = mItemTypes[static_cast<std::size_t>(kind)]->mJewelSlots;
        for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
            // Compares addresses, so two sockets with equal contents are never confused.
            if (&sockets[static_cast<std::size_t>(k)] == socket) {
                return std::pair{kind, k};
            }
        }
    }
    return std::nullopt;
}
