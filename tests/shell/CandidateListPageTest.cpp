// The candidate list of the item page on the app booted headless: it lists the slot's items with
// the equipped one highlighted, a search by a bonus's name keeps the items with that bonus, and
// the keyboard moves in the list from the search field and takes the highlighted item with Enter.
#include "HeadlessApp.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

class ItemCandidates : public testing::Test {
protected:
    void SetUp() override {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        panel.AddFilterProperty(panel.LabelOf(27));
        GuiPageWardrobe::Instance->ApplyFilter();
        mSlot = GuiPageWardrobe::Instance->mItemTypes[0];
        GuiPageItemInfo::Need()->Select(mSlot, true);
    }

    GuiCandidateList& List() { return *GuiPageItemInfo::Need()->mCandidates; }

    HeadlessApp mApp;
    ItemType* mSlot = nullptr;
};

TEST_F(ItemCandidates, ListTheSlotsItemsWithTheEquippedOneHighlighted) {
    ASSERT_NE(mSlot->mSelectedItem, nullptr);
    EXPECT_FALSE(List().Model().Rows().empty());
    EXPECT_LE(List().Model().Rows().size(), mSlot->mItems.size());
    EXPECT_EQ(List().Highlighted(), mSlot->mSelectedCounter);
}

TEST_F(ItemCandidates, ASearchByABonusNameKeepsTheItemsWithThatBonus) {
    const int property = 27;
    List().Search(LocalizeManager::GetItemProperty(property).toUpper());
    ASSERT_FALSE(List().Model().Rows().empty());
    for (const CandidateRow& row : List().Model().Rows()) {
        EXPECT_GT(FirstValueOf(List().Model().CandidateOf(row).mBonuses, property), 0.0f)
            << List().Model().CandidateOf(row).mName.toStdString();
    }
}

TEST_F(ItemCandidates, TheArrowsMoveFromTheSearchFieldAndEnterTakesTheHighlightedItem) {
    ASSERT_GE(List().Model().Rows().size(), 2u);
    QWidget* search = GuiPageItemInfo::Need()->Object()->findChild<QWidget*>("CandidateSearch");
    ASSERT_NE(search, nullptr);
    const int equipped = mSlot->mSelectedCounter;
    Press(search, Qt::Key_Down);
    const int highlighted = List().Highlighted();
    EXPECT_NE(highlighted, equipped);
    EXPECT_EQ(mSlot->mSelectedCounter, equipped);
    Press(search, Qt::Key_Return);
    EXPECT_EQ(mSlot->mSelectedItem, mSlot->mItems[static_cast<std::size_t>(highlighted)]);
    EXPECT_EQ(List().Highlighted(), mSlot->mSelectedCounter);
}

} // namespace
