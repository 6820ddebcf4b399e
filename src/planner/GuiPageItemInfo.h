#pragma once
// The item page of one wardrobe slot: the equipped item's name, level, kind and set, its bonus
// lines at the slot's quality with their filter contributions, the slot's quality and lock, and
// its three sockets. With editing allowed the user browses the slot's items in ranking order,
// changes the slot quality (locked slots too), locks the slot and opens a socket on the jewel
// page. It edits the slot directly; totals and code follow through the recompute.
#include "gui/GuiPage.h"
#include "planner/GuiBonusList.h"
#include "planner/JewelSlot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class ItemType;
class QualityHelper;

class GuiPageItemInfo : public GuiPage {
public:
    static inline GuiPageItemInfo* Instance = nullptr;

    using GuiPage::GuiPage;
    ~GuiPageItemInfo() override;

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
    void OnNext();
    /// The previous item; from the first, the slot and its sockets are emptied.
    void OnPrev();
    void OnQuality(const QualityHelper& _helper);
    /// Opens socket mirror `_slot` on the jewel page.
    void OnJewel(JewelSlot* _slot);
    void OnLock();

    /// Shows the current slot again.
    void Refresh();
    /// The back key; the texts follow a language change.
    void Update() override;

    ItemType* mItemType = nullptr;
    bool mIsCanEdit = false;
    /// Shows the page's title (the frame's title bar is for help pages).
    QPointer<QLabel> mHeading;
    QPointer<QLabel> mName;
    QPointer<QLabel> mLvlTypeSet;
    std::unique_ptr<GuiBonusList> mBonuses;
    std::array<JewelSlot, 3> mJewelSlots;
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mItemSlot;
    QPointer<QAbstractButton> mLock;
    /// Quality toggles, index = quality.
    std::vector<QPointer<QAbstractButton>> mQuality;
    QPointer<QWidget> mQualityRoot;
    QPointer<QWidget> mButtonPrev;
    QPointer<QWidget> mButtonNext;

private:
    int mTextLanguage = -1;
};
