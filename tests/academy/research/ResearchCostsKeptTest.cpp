// The research-costs panel and the levels the player already owns: the panel follows every code
// the research takes (a load, a restart), its reset asks first, and the owned levels stay with
// the build across a restart.
#include "HeadlessApp.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "controller/Korvana.h"
#include "engine/ShortCount.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"

#include <QSlider>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Boots an app for each test and checks the panel's food figure against costs summed straight from
// the first node's level table. Codes go in through the academy page or through the controller
// with the whole build, and the result is read back from the panel's widgets and the node's
// current and reset levels. The accessors go through static Instance pointers, so no reference to
// a page, panel or node may be carried across a restart, which replaces the app.
class ResearchCostsKeptTest : public ::testing::Test {
protected:
    ResearchCostsKeptTest() { Open(); }

    void Open() {
        Korvana::Instance->ProcessInput(true, 0);
        mApp->Window().SelectPage(&Academy());
    }
    void Restart() {
        HeadlessApp::Restart(mApp);
        Open();
    }
    static GuiPageAcademy& Academy() { return *GuiPageAcademy::Instance; }
    static GuiAcademyTotalPanel& Panel() { return *GuiAcademyTotalPanel::Instance; }
    static AcademyItem& FirstNode() { return *Academy().mModel.Trees()[0]->Items()[0]; }
    /// The code with the first node of the first section at `level` and nothing else.
    static QString CodeWithFirstNodeAt(int level) {
        // Applying here changes the live page as a side effect, so a caller builds its code before
        // the step it checks. Replacing one character is enough, since the first digit of the code
        // belongs to the first node of the first section.
        Academy().CodeApply(QString());
        QString code = Academy().mCodeString;
        code[0] = AcademyItem::CodeDigit(level)[0];
        return code;
    }
    static QString FoodShown() {
        const QWidget* field = Panel().mCosts.mFields[GuiResearchCosts::Food];
        // A hidden field reads as an empty string, which is what the reset test compares with.
        return field->isHidden() ? QString()
                                 : Panel().mCosts.mValues[GuiResearchCosts::Food]->text();
    }
    // Half open: entry k of the level table is the cost of going from level k to k + 1, so
    // FoodOfLevels(2, 5) adds entries 2, 3 and 4, the levels 3 to 5 still to be paid.
    static QString FoodOfLevels(int from, int to) {
        qint64 food = 0;
        for (int level = from; level < to; ++level) {
            food += FirstNode().mLevels[static_cast<std::size_t>(level)].mFood;
        }
        return engine::GetCount(food);
    }

    std::unique_ptr<HeadlessApp> mApp = std::make_unique<HeadlessApp>();
};

TEST_F(ResearchCostsKeptTest, ACodeAppliedShowsItsCostsAsTheWholeBuildLoadedDoes) {
    Academy().CodeApply(CodeWithFirstNodeAt(2));
    EXPECT_EQ(FoodShown(), FoodOfLevels(0, 2));

    BuildCodes codes;
    CodeOf(codes, SavedPlanner::Academy) = CodeWithFirstNodeAt(3);
    Korvana::Instance->OnCodeApply(codes);
    EXPECT_EQ(FoodShown(), FoodOfLevels(0, 3));
}

TEST_F(ResearchCostsKeptTest, ResetAsksFirstAndCancelKeepsWhatIsOwned) {
    Academy().CodeApply(CodeWithFirstNodeAt(2));
    GuiPage* before = mApp->Window().mCurPage;
    Panel().AskReset();
    ASSERT_EQ(mApp->Window().mCurPage, GuiPageOkCancel::Need());
    GuiPageOkCancel::Need()->Cancel();
    EXPECT_EQ(mApp->Window().mCurPage, before);
    EXPECT_EQ(FirstNode().mResetLevel, 0);
    EXPECT_EQ(FoodShown(), FoodOfLevels(0, 2));

    Panel().AskReset();
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(FirstNode().mResetLevel, 2);
    EXPECT_EQ(FoodShown(), QString());
}

TEST_F(ResearchCostsKeptTest, WhatIsOwnedAndThePlannedCostsComeBackAfterARestart) {
    Academy().CodeApply(CodeWithFirstNodeAt(2));
    Panel().Reset();
    Academy().CodeApply(CodeWithFirstNodeAt(5));
    ASSERT_EQ(FoodShown(), FoodOfLevels(2, 5));

    Restart();
    EXPECT_EQ(FirstNode().CurLevel(), 5);
    EXPECT_EQ(FirstNode().mResetLevel, 2);
    EXPECT_EQ(FoodShown(), FoodOfLevels(2, 5)) << "the panel is not blank after a restart";
}

TEST_F(ResearchCostsKeptTest, NothingOwnedKeepsNoKeyAndAnUnreadableOneOwnsNothing) {
    Academy().CodeApply(CodeWithFirstNodeAt(2));
    Restart();
    EXPECT_FALSE(mApp->SettingsFileText().contains(GuiPageAcademy::sBaselinesKey));
    EXPECT_EQ(FoodShown(), FoodOfLevels(0, 2));

    HeadlessAppOptions options;
    options.mSettingsLines = {GuiPageAcademy::sBaselinesKey + QStringLiteral("=nonsense")};
    // Destroyed first, since the assignment below would otherwise build the new app while the old
    // one still stood.
    mApp.reset();
    mApp = std::make_unique<HeadlessApp>(options);
    EXPECT_EQ(FirstNode().mResetLevel, 0);
}

} // namespace
