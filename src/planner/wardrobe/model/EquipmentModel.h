#pragma once
// The equipment planner without its widgets: six slots (ItemType, slot k of kind k) with their
// items, the jewels in ranking order, and the wardrobe's rules over them: ranking by a filter and
// dressing in the best candidates, adding the equipped bonuses into the totals, and the equipment
// code both ways. Inputs that belong to the app (the filter, the player level, the global quality)
// come in as arguments. Owns its slots, items and jewels.
#include "planner/model/Filter.h"
#include "planner/model/Totals.h"
#include "planner/wardrobe/model/EquipmentCode.h"
#include "planner/wardrobe/model/ItemType.h"
#include "planner/wardrobe/model/Jewel.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class EquipmentModel {
public:
    static constexpr int kSlotCount = EquipmentCode::kSlotCount;

    EquipmentModel();

    /// The jewel array (content, before Init); replaces any jewels the model had.
    void SetJewels(std::vector<std::unique_ptr<Jewel>> jewels);
    /// Set-up once the content is in: slots started, jewels numbered by position.
    void Init(int globalQuality);

    /// Ranks every unlocked slot's items and the jewels by `filter` and dresses the character in
    /// the best ones (an empty filter empties the unlocked slots); sockets get the three best
    /// jewels while the jewel search is on.
    void ApplyFilter(const Filter& filter, int playerLevel, int globalQuality);
    /// Every unlocked slot takes `quality`.
    void SetGlobalQuality(int quality);
    /// Unlocks every slot and socket.
    void UnlockAll();
    /// Empties the wardrobe (locks included) and applies `code`; a code that does not read
    /// leaves it empty. False when the code was refused as a whole.
    bool CodeApply(const QString& code, int globalQuality);

    /// What the item page does when the player takes the item with id `itemId` into slot `kind`:
    /// it is equipped (a locked slot too), and a slot that was empty first fills its sockets with
    /// the jewels of kinds `jewelKinds` (-1 for an empty socket) at `globalQuality`. False and no
    /// change when the slot has no such item.
    bool TakeItem(int kind, int itemId,
                  const std::array<int, ItemType::kJewelSlotCount>& jewelKinds, int globalQuality);
    /// What the jewel page does when the player takes the jewel of kind `jewelKind` (-1: none)
    /// into socket `socket` of slot `kind`, whatever the socket's lock.
    void TakeJewel(int kind, int socket, int jewelKind);
    /// The slot kind and socket number of `socket`; nothing for a socket of another model.
    std::optional<std::pair<int, int>> PlaceOf(const ItemJewelSlot* socket) const;

    /// Adds the equipped items and socketed jewels into `totals`.
    void AddBonuses(Totals& totals) const;
    /// The equipment code of the current state.
    QString WriteCode() const;

    /// The code read against these slots and jewels, or nothing.
    std::optional<EquipmentCode::Slots> GetItemsFromCode(const QString& code) const;
    Item* GetItem(int kind, int itemId) const;
    /// The first jewel of `kind` in ranking order, nullptr when none.
    Jewel* JewelOfKind(int kind) const;

    std::array<ItemType*, kSlotCount> mItemTypes{};
    /// Every jewel, in ranking order.
    std::vector<Jewel*> mJewels;

private:
    std::array<std::unique_ptr<ItemType>, kSlotCount> mOwnedSlots;
    std::vector<std::unique_ptr<Jewel>> mOwnedJewels;
};
