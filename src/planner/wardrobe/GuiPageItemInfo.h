#pragma once
// The item page of one wardrobe slot: the equipped item's name, level, kind and set, its bonus
// lines at the slot's quality with their filter contributions, the slot's quality and lock, and
// its three sockets. With editing allowed the user browses the slot's items in ranking order,
// changes the slot quality (locked slots too), locks the slot and opens a socket on the jewel
// page. It edits the slot directly; totals and code follow through the recompute.
// Ownership: `mItemType` is the slot shown, owned by the wardrobe's model; not owned here.
#include "engine/Singleton.h"
#include "planner/GuiPageDetail.h"
#include "planner/wardrobe/JewelSlot.h"
#include "planner/wardrobe/model/ItemType.h"

#include <QLabel>
#include <QPointer>
#include <array>

class GuiPageItemInfo : public GuiPageDetail, public Singleton<GuiPageItemInfo> {
public:
    using GuiPageDetail::GuiPageDetail;

    void Init() override;
    /// Shows `itemType` over the wardrobe; browse buttons, lock and qualities only with editing.
    void Select(ItemType* itemType, bool isCanEdit);
    using GuiPage::Select;
    /// "Details: " and the slot kind's name.
    QString GetTitleText() override;
    bool HasFixButton() override { return true; }
    /// The kind's name, and ": " and the item's name when one is equipped.
    QString GetFixInfo() override;

    /// The next item in ranking order (from an empty slot: the first, with the three best jewels);
    /// the next button hides on the last item.
    void OnNext() override;
    /// The previous item; from the first, the slot and its sockets are emptied.
    void OnPrev() override;
    void OnQuality(const QualityHelper& _helper) override;
    /// Opens socket mirror `_slot` on the jewel page.
    void OnJewel(JewelSlot* _slot);
    void OnLock();

    /// Shows the current slot again.
    void Refresh() override;
    /// Beside the totals, what equipping the slot's candidate `candidate` would change.
    void PreviewCandidate(int candidate) override;
    /// Equips the slot's candidate `candidate`; into an empty slot come the three best jewels.
    void TakeCandidate(int candidate) override;

    ItemType* mItemType = nullptr;
    QPointer<QLabel> mLvlTypeSet;
    std::array<JewelSlot, 3> mJewelSlots;

protected:
    bool HasSubject() const override { return mItemType != nullptr; }

private:
    /// The slot's items in ranking order at the slot's quality.
    std::vector<Candidate> Candidates() const;
    /// The kinds of the three best jewels an empty slot is filled with (-1 for none).
    static std::array<int, ItemType::kJewelSlotCount> BestJewelKinds();
};
