// The undo and redo of the build in the booted app on the shipped planners: one step per action
// (a detail page's step, a filter fill, a whole build loaded, a planner cleared), each going back
// to all five codes as they were, and no step from an exchange offer shown in a planner.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "saves/PlannerCodes.h"

#include <gtest/gtest.h>

namespace {

constexpr int kInfantryAtk = 12;

class BuildHistoryTest : public ::testing::Test {
protected:
    BuildHistoryTest() { Korvana::Instance->ProcessInput(true, 0); }

    static Korvana& Controller() { return *Korvana::Instance; }
    static BuildHistory& History() { return Controller().mHistory; }
    BuildCodes Codes() const { return PlannerCodes::CurrentAll(mApp.GetScene().Registry()); }
    static QString WardrobeCode() { return GuiPageWardrobe::Instance->mCodeString; }
    /// A user action, then the frame it ends in.
    template <class Action> void Do(Action action) {
        action();
        mApp.Frame();
    }
    static void FilterOn(int property) {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        panel.AddFilterProperty(panel.LabelOf(property));
        panel.ApplyFilter();
    }
    /// The helmet's item page, as a tap on the slot opens it.
    static void OpenHelmet() {
        GuiPageWardrobe::Instance->OnItemTypeSelected(GuiPageWardrobe::Instance->mItemTypes[0]);
    }
    static bool Usable(const QWidget* button) { return button && button->isEnabled(); }

    HeadlessApp mApp;
};

TEST_F(BuildHistoryTest, EachStepOfADetailPageIsUndoneAndRedoneOnItsOwn) {
    const BuildCodes start = Codes();
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(Usable(Controller().mUndoButton));
    OpenHelmet();
    GuiPageItemInfo& item = *GuiPageItemInfo::Need();
    Do([&] { item.OnNext(); });
    const QString first = WardrobeCode();
    Do([&] { item.OnNext(); });
    const QString second = WardrobeCode();
    ASSERT_NE(first, second);
    EXPECT_TRUE(Usable(Controller().mUndoButton));
    EXPECT_FALSE(Usable(Controller().mRedoButton));

    Controller().OnUndo();
    EXPECT_EQ(WardrobeCode(), first);
    Controller().OnUndo();
    EXPECT_EQ(Codes(), start);
    EXPECT_FALSE(Usable(Controller().mUndoButton));
    EXPECT_TRUE(Usable(Controller().mRedoButton));
    Controller().OnUndo();
    EXPECT_EQ(Codes(), start) << "nothing further back";

    Controller().OnRedo();
    EXPECT_EQ(WardrobeCode(), first);
    Controller().OnRedo();
    EXPECT_EQ(WardrobeCode(), second);
    EXPECT_FALSE(History().CanRedo());
}

TEST_F(BuildHistoryTest, AFillAndAPlannerClearedAreOneStepEach) {
    mApp.Window().SelectPage(GuiPageWardrobe::Instance);
    const BuildCodes start = Codes();
    Do([] { FilterOn(kInfantryAtk); });
    const BuildCodes filled = Codes();
    ASSERT_NE(filled, start);
    // The last filter entry removed, the fill clears the wardrobe.
    Do([] {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        panel.RemoveFilterProperty(panel.EntryOf(kInfantryAtk));
        panel.ApplyFilter();
    });
    ASSERT_EQ(WardrobeCode(), CodeOf(start, SavedPlanner::Wardrobe).value());

    Controller().OnUndo();
    EXPECT_EQ(Codes(), filled) << "the cleared planner comes back";
    Controller().OnUndo();
    EXPECT_EQ(Codes(), start);
}

TEST_F(BuildHistoryTest, ABuildLoadedOverTheCurrentOneIsUndoneWithAllFiveCodes) {
    mApp.Window().SelectPage(GuiPageWardrobe::Instance);
    Do([] { FilterOn(kInfantryAtk); });
    const BuildCodes own = Codes();
    BuildCodes loaded;
    for (const SavedPlannerNames& names : SavedPlanners()) {
        CodeOf(loaded, names.mPlanner) = QString();
    }
    // Two recomputes in one action (the load, then the planner shown) are still one step.
    Do([&] {
        Controller().OnCodeApply(loaded);
        Controller().RecalcProperties();
    });
    ASSERT_NE(Codes(), own);

    Controller().OnUndo();
    EXPECT_EQ(Codes(), own);
    Controller().OnRedo();
    EXPECT_NE(Codes(), own);
}

TEST_F(BuildHistoryTest, AChangeAfterAnUndoLeavesNothingToRedo) {
    OpenHelmet();
    Do([] { GuiPageItemInfo::Need()->OnNext(); });
    Controller().OnUndo();
    ASSERT_TRUE(History().CanRedo());
    Do([] { GuiPageItemInfo::Need()->OnNext(); });
    EXPECT_FALSE(History().CanRedo());
    EXPECT_FALSE(Usable(Controller().mRedoButton));
}

TEST_F(BuildHistoryTest, AnOfferShownInAPlannerMakesNoStepAndUndoWaitsMeanwhile) {
    OpenHelmet();
    Do([] { GuiPageItemInfo::Need()->OnNext(); });
    const QString own = WardrobeCode();
    GuiPageHeroes& heroes = *GuiPageHeroes::Instance;
    Do([&] { heroes.SelectForMarket(QStringLiteral("1:2:3"), true, GuiPageWardrobe::Instance); });
    const QString offer = heroes.mCodeString;
    Controller().OnUndo();
    EXPECT_EQ(WardrobeCode(), own);
    EXPECT_EQ(heroes.mCodeString, offer);

    Do([&] { heroes.SelectPrevPage(); });
    Controller().OnUndo();
    EXPECT_NE(WardrobeCode(), own) << "the detail page's step is the one undone";
    EXPECT_FALSE(History().CanUndo());
}

} // namespace
