// The item and jewel pages in the booted app: browsing forward and back, qualities, locks, and the
// read-only form.
#include "WardrobeAppFixture.h"
#include "gui/GuiWindow.h"
#include "gui/QualityHelper.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"

#include <QCheckBox>

using namespace equipment_fixture;

namespace {

// isHidden() speaks of the widget's own flag, so a widget inside a page that is itself hidden can
// still count as on screen. A null widget counts as off screen.
bool IsOnScreen(const QWidget* widget) {
    return widget && !widget->isHidden();
}

class DetailPagesTest : public WardrobeAppTest {
protected:
    GuiPageItemInfo& ItemPage() const { return *GuiPageItemInfo::Need(); }
    GuiPageJewelInfo& JewelPage() const { return *GuiPageJewelInfo::Need(); }
    /// Opens the item page of the helmet slot as a tap on it does.
    void OpenHelmet() { mWardrobe->OnItemTypeSelected(&Slot(0)); }
    /// Opens socket `k` of the helmet on the jewel page.
    void OpenHelmetSocket(int k) {
        // The item page has to be open on the slot first, because the socket tapped next is one of
        // that page's own mJewelSlots. It is also the page that going back from the jewel page
        // returns to.
        OpenHelmet();
        ItemPage().OnJewel(&ItemPage().mJewelSlots[static_cast<std::size_t>(k)]);
    }
};

TEST_F(DetailPagesTest, BrowsingForwardFromAnEmptySlotEquipsTheFirstItemWithTheBestJewels) {
    Filter(kInfantryAtk);
    // The filter has just dressed the slot, so it is emptied by hand to give browsing an empty
    // start. The totals are recomputed by hand as well before the page opens.
    Slot(0).OnItemsChanged(-1, EquipFrom::Filter);
    GuiPageWardrobe::RecalcTotals();
    OpenHelmet();
    EXPECT_EQ(mApp.Window().mCurPage, &ItemPage());
    EXPECT_EQ(ItemPage().mName->text(), LocalizeManager::GetText(31));
    EXPECT_FALSE(IsOnScreen(ItemPage().mButtonPrev));

    ItemPage().OnNext();
    EXPECT_EQ(Slot(0).mSelectedItem->mId, 28);
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel->mType, 3);
    EXPECT_EQ(Slot(0).mJewelSlots[1].mSelectedJewel->mType, 17);
    EXPECT_EQ(Slot(0).mJewelSlots[2].mSelectedJewel, nullptr) << "no third jewel scores";
    // 1C is item id 28 in hexadecimal. The parts after it are the sockets in order, here jewel
    // types 3 and 17, and the empty part is the third socket without a jewel.
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@4.3@4@0.17@4@0..0:")));
    EXPECT_EQ(ItemPage().mName->text(), LocalizeManager::GetItemName(28));
    EXPECT_EQ(ItemPage().mLvlTypeSet->text(), LocalizeManager::GetText(0) + "56 " +
                                                  LocalizeManager::GetItemType(0) + " " +
                                                  LocalizeManager::GetItemSet(0));
    ItemPage().OnNext();
    EXPECT_EQ(Slot(0).mSelectedCounter, 1);
}

TEST_F(DetailPagesTest, BrowsingBackFromTheFirstItemEmptiesTheSlotAndItsSockets) {
    Filter(kInfantryAtk);
    OpenHelmet();
    // The filter already equipped the first item, so one step back leaves the slot with none, and
    // its sockets must be emptied with it.
    ItemPage().OnPrev();
    EXPECT_EQ(Slot(0).mSelectedItem, nullptr);
    for (const ItemJewelSlot& socket : Slot(0).mJewelSlots) {
        EXPECT_EQ(socket.mSelectedJewel, nullptr);
    }
    EXPECT_TRUE(Code().startsWith(QStringLiteral("FF:")));
    // Stepping back from an empty slot has nowhere to go, and the button is gone after it.
    ItemPage().OnPrev();
    EXPECT_FALSE(IsOnScreen(ItemPage().mButtonPrev));
}

TEST_F(DetailPagesTest, BrowsingBackToAFirstItemThatScoresNothingLeavesTheSlotEmpty) {
    OpenHelmet();
    // No filter is set, yet stepping forward still equips items: two steps reach position 1. The
    // step back onto position 0 is the one that ends in an empty slot.
    ItemPage().OnNext();
    ItemPage().OnNext();
    ASSERT_EQ(Slot(0).mSelectedCounter, 1);
    ItemPage().OnPrev();
    EXPECT_EQ(Slot(0).mSelectedItem, nullptr) << "without a filter the first item scores 0";
}

TEST_F(DetailPagesTest, TheNextButtonDisappearsOnTheLastItem) {
    OpenHelmet();
    // The last position is equipped directly. The next button is still there after Refresh, and
    // the OnNext that follows hides it while the counter stays at the last position.
    Slot(0).OnItemsChanged(kItemsPerSlot - 1, EquipFrom::User);
    GuiPageWardrobe::RecalcTotals();
    // The slot was changed without going through the page, so the page is told to read it again.
    ItemPage().Refresh();
    EXPECT_TRUE(IsOnScreen(ItemPage().mButtonNext));
    ItemPage().OnNext();
    EXPECT_FALSE(IsOnScreen(ItemPage().mButtonNext));
    EXPECT_EQ(Slot(0).mSelectedCounter, kItemsPerSlot - 1);
}

TEST_F(DetailPagesTest, ALockedSlotTakesAQualityFromTheItemPageOnly) {
    Filter(kInfantryAtk);
    OpenHelmet();
    QCheckBox lock;
    lock.setChecked(true);
    // A local check box takes the place of the page's own lock, so the test decides what OnLock
    // finds checked.
    ItemPage().mLock = &lock;
    ItemPage().OnLock();
    ASSERT_TRUE(Slot(0).mLocked);
    QCheckBox toggle;
    toggle.setChecked(true);
    ItemPage().OnQuality(QualityHelper(&toggle, 5));
    EXPECT_EQ(Slot(0).mQuality, 5);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@5.")));

    // Neither the quality for the whole wardrobe nor a new filter may touch the locked slot: it
    // keeps quality 5 and item 28.
    mWardrobe->OnGlobalQuality(QualityHelper(&toggle, 1));
    Filter(kRangedAtk);
    EXPECT_EQ(Slot(0).mQuality, 5);
    EXPECT_EQ(Slot(0).mSelectedItem->mId, 28);
    // The check box dies with this test body, so the page must not keep pointing at it.
    ItemPage().mLock = nullptr;
}

TEST_F(DetailPagesTest, BonusLinesShowTheItemsBonusesWithTheirFilterContribution) {
    Filter(kInfantryAtk);
    OpenHelmet();
    const auto& lines = ItemPage().mBonuses->Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].mValue->text(), QStringLiteral("32%"));
    // The weight stands in brackets, then weight times bonus: 1.0 * 32 = 32.00. The total below is
    // also 32.00, so the other lines add nothing under this filter.
    EXPECT_EQ(lines[0].mFilter->text(), QStringLiteral("(1.0) 32.00"));
    EXPECT_TRUE(lines[0].mParam->font().bold());
    EXPECT_EQ(ItemPage().mBonuses->mFilterTotal->text(), QStringLiteral("32.00"));
    EXPECT_TRUE(IsOnScreen(ItemPage().mBonuses->mFilterRoot));
}

TEST_F(DetailPagesTest, WithoutEditingThePagesOnlyShow) {
    Filter(kInfantryAtk);
    // Editing is switched off before the pages open, so that they open in the read-only form.
    mWardrobe->mIsCanEdit = false;
    OpenHelmetSocket(0);
    EXPECT_FALSE(IsOnScreen(JewelPage().mButtonPrev));
    EXPECT_FALSE(IsOnScreen(JewelPage().mButtonNext));
    EXPECT_FALSE(IsOnScreen(JewelPage().mLock));
    EXPECT_FALSE(IsOnScreen(JewelPage().mQualityRoot));
    // Called directly although the button is hidden: the handler itself has to refuse, and the
    // jewel stays type 3. The same is tried on the item page below.
    JewelPage().OnNext();
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel->mType, 3);
    mApp.PressBack();
    ASSERT_EQ(mApp.Window().mCurPage, &ItemPage());
    EXPECT_FALSE(IsOnScreen(ItemPage().mButtonPrev));
    EXPECT_FALSE(IsOnScreen(ItemPage().mButtonNext));
    EXPECT_FALSE(IsOnScreen(ItemPage().mLock));
    EXPECT_FALSE(IsOnScreen(ItemPage().mQualityRoot));
    ItemPage().OnNext();
    EXPECT_EQ(Slot(0).mSelectedItem->mId, 28);
}

TEST_F(DetailPagesTest, BrowsingJewelsWalksTheRankedArrayAndTheTotalsFollow) {
    Filter(kInfantryAtk);
    // Socket 2 is the one the filter leaves empty, so browsing starts in front of the first jewel.
    OpenHelmetSocket(2);
    EXPECT_EQ(mApp.Window().mCurPage, &JewelPage());
    EXPECT_EQ(JewelPage().mName->text(), LocalizeManager::GetText(pictures::kNoJewelText));
    EXPECT_FALSE(IsOnScreen(JewelPage().mButtonPrev));

    JewelPage().OnNext();
    ItemJewelSlot& socket = Slot(0).mJewelSlots[2];
    // The first jewel is type 3, which socket 0 already holds, as the code below shows. Browsing
    // by hand may place the same jewel a second time.
    EXPECT_EQ(socket.mSelectedJewel, mWardrobe->mJewels[0]);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@4.3@4@0.17@4@0.3@4@0.0:")));
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("250%"));

    for (std::size_t i = 1; i < mWardrobe->mJewels.size(); ++i) {
        JewelPage().OnNext();
        EXPECT_EQ(socket.mSelectedJewel, mWardrobe->mJewels[i]);
    }
    EXPECT_FALSE(IsOnScreen(JewelPage().mButtonNext)) << "on the last jewel";
    // A step past the last jewel changes nothing and does not wrap round to the first.
    JewelPage().OnNext();
    EXPECT_EQ(socket.mSelectedJewel, mWardrobe->mJewels.back());

    // Takes as many steps as there are jewels: all but one lead back to the first jewel, and the
    // final step empties the socket. With three jewels that is 2, 1, 0, none.
    for (std::size_t i = mWardrobe->mJewels.size(); i-- > 0;) {
        JewelPage().OnPrev();
    }
    EXPECT_EQ(socket.mSelectedJewel, nullptr);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@4.3@4@0.17@4@0..0:")));
    mApp.PressBack();
    EXPECT_EQ(mApp.Window().mCurPage, &ItemPage());
}

TEST_F(DetailPagesTest, ALockedSocketTakesTheUsersJewelAndQuality) {
    Filter(kInfantryAtk);
    OpenHelmetSocket(0);
    QCheckBox lock;
    lock.setChecked(true);
    JewelPage().mLock = &lock;
    JewelPage().OnLocked();
    EXPECT_TRUE(Slot(0).mJewelSlots[0].mIsLocked);
    EXPECT_FALSE(ItemPage().mJewelSlots[0].mLock->isHidden()) << "the mirror shows the lock";
    // The lock does not stop the user's own choice: the socket moves on from the first jewel to
    // the second.
    JewelPage().OnNext();
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel, mWardrobe->mJewels[1]);
    QCheckBox toggle;
    toggle.setChecked(true);
    JewelPage().OnQuality(QualityHelper(&toggle, 1));
    EXPECT_EQ(Slot(0).mJewelSlots[0].mQuality, 1);
    // Socket 0 now reads type 17, quality 1 and a lock flag of 1, while the item keeps quality 4.
    EXPECT_TRUE(Code().startsWith(QStringLiteral("1C@4.17@1@1.")));
    JewelPage().mLock = nullptr;
}

TEST_F(DetailPagesTest, ATapOnAWardrobeSocketOpensItOverTheSlotsItemPage) {
    Filter(kInfantryAtk);
    mWardrobe->OnJewelSocketSelected(&Slot(1), 1);
    EXPECT_EQ(mApp.Window().mCurPage, &JewelPage());
    // Compares addresses: the page must be tied to this very socket of the second slot, not to an
    // equal one elsewhere.
    EXPECT_EQ(JewelPage().mJewelSlot->mPattern, &Slot(1).mJewelSlots[1]);
    // The tap opened two pages, so it takes two steps back to reach the wardrobe, with the slot's
    // item page in between.
    mApp.PressBack();
    EXPECT_EQ(mApp.Window().mCurPage, &ItemPage());
    mApp.PressBack();
    EXPECT_EQ(mApp.Window().mCurPage, mWardrobe);
}

} // namespace
