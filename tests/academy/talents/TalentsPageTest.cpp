// The talent pages in the booted app on the shipped trees: the points against the player level,
// the filter fill, the code written on every recompute, and the detail page's slider and unlock.
#include "HeadlessApp.h"
#include "academy/GuiTreeNode.h"
#include "academy/talents/GuiPageTalentInfo.h"
#include "academy/talents/GuiPageTalents.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"

#include <gtest/gtest.h>

namespace {

// Boots the app for each test, opens the talent page and follows a change through the tree model,
// the page's texts and the controller's totals. The change goes in as a player level, a filter
// fill, a code, a slider move or an unlock; the levels in the model are what the points label, the
// node widgets and the detail page are compared with. The constant is the property id the fills
// ask for, used again to read its bonus from the totals.
constexpr int kInfantryAttack = 12;

class TalentsPageTest : public ::testing::Test {
protected:
    TalentsPageTest() {
        Korvana::Instance->ProcessInput(true, 0);
        mApp.Window().SelectPage(&Page());
    }
    // The switch is static and outlives the app, so it is put back to true for the next test.
    ~TalentsPageTest() override { GuiFilterPanel::sArmyProperties = true; }

    static GuiPageTalents& Page() { return *GuiPageTalents::Instance; }
    static GuiPageTalentInfo& Info() { return *GuiPageTalentInfo::Need(); }
    static TalentTrees& Trees() { return Page().mModel; }
    static QString Points() { return Page().mTalentPoints->text(); }
    void Filter(int property) {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        // The property's label has to join the filter first; ApplyFilter then fills from what the
        // filter holds.
        panel.AddFilterProperty(panel.LabelOf(property));
        panel.ApplyFilter();
    }
    static double Shown(int property) { return Korvana::Instance->mTotals.Value(property); }

    HeadlessApp mApp;
};

TEST_F(TalentsPageTest, ThePointsFollowThePlayerLevel) {
    EXPECT_EQ(Points(), QStringLiteral("0/278"));
    Player::Current().SetLevel(10, LevelChange::Chosen);
    EXPECT_EQ(Points(), QStringLiteral("0/17"));
    Player::Current().SetLevel(1, LevelChange::Chosen);
    EXPECT_EQ(Points(), QStringLiteral("0/0"));
}

TEST_F(TalentsPageTest, TheFillSpendsThePointsAndALevelChangeStartsTheTreesAgain) {
    Player::Current().SetLevel(10, LevelChange::Chosen);
    Filter(kInfantryAttack);
    const int used = Trees().LevelsUsed();
    EXPECT_GT(used, 0);
    EXPECT_LE(used, 17) << "level 10 gives 17 points";
    EXPECT_EQ(Points(), QStringLiteral("%1/17").arg(used));
    EXPECT_GT(Shown(kInfantryAttack), 0.0);

    // A change of one level is enough to clear the trees: the spent levels and their bonus drop to
    // 0, and the limit goes from 17 to 20.
    Player::Current().SetLevel(11, LevelChange::Chosen);
    EXPECT_EQ(Trees().LevelsUsed(), 0);
    EXPECT_EQ(Points(), QStringLiteral("0/20"));
    EXPECT_EQ(Shown(kInfantryAttack), 0.0);
}

TEST_F(TalentsPageTest, EveryRecomputeWritesTheTalentCode) {
    Filter(kInfantryAttack);
    const QString code = Page().mCodeString;
    EXPECT_NE(code, QStringLiteral("00:00:"));
    Page().ResetTalents();
    EXPECT_EQ(Page().mCodeString, QStringLiteral("00:00:"));
    Page().CodeApply(code);
    EXPECT_EQ(Page().mCodeString, code);
}

TEST_F(TalentsPageTest, ACodeAboveTheLimitIsAppliedAndShownOverIt) {
    Filter(kInfantryAttack);
    const QString code = Page().mCodeString;
    const int used = Trees().LevelsUsed();
    // The code is read before the level drops, because a level change empties the trees. Applying
    // it afterwards puts the same number of levels back, although the limit is now 17.
    Player::Current().SetLevel(10, LevelChange::Chosen);
    Page().CodeApply(code);
    EXPECT_EQ(Points(), QStringLiteral("%1/17").arg(used));
    EXPECT_EQ(Page().mTalentPoints->property("over").toString(), QStringLiteral("true"));
}

TEST_F(TalentsPageTest, NodesShowTheirLevelsAndLocks) {
    const std::size_t root = 0;
    const Talent& first = *Trees().Talents()[1];
    ASSERT_EQ(first.mParent, Trees().Talents()[root]);
    EXPECT_FALSE(Page().mNodes[1].mDisabled->isHidden()) << "locked while the root holds 0";
    // Set on the model directly, so what the page shows next proves that it follows the model. 278
    // is the limit the label shows after the boot.
    Trees().SetLevel(*Trees().Talents()[root], first.mParentLevel, 278);
    EXPECT_TRUE(Page().mNodes[1].mDisabled->isHidden());
    EXPECT_EQ(Page().mNodes[root].mProgressText->text(),
              QStringLiteral("%1 / %2")
                  .arg(first.mParentLevel)
                  .arg(Trees().Talents()[root]->LevelCount()));
    EXPECT_EQ(Page().mNodes[root].mName->text(),
              LocalizeManager::GetTalentName(Trees().Talents()[root]->mNameId));
}

TEST_F(TalentsPageTest, TheDetailSliderSpringsBackToWhatThePointsAllow) {
    Player::Current().SetLevel(3, LevelChange::Chosen); // 2 points
    Page().OnTalentClicked(0);
    ASSERT_EQ(mApp.Window().mCurPage, &Info());
    EXPECT_TRUE(Info().mUnlockButton->isHidden()) << "a root is never locked";
    // 5 is more than the 2 points allow: the model takes 2 and the slider is set back to match.
    Info().mSlider->setValue(5);
    EXPECT_EQ(Trees().Talents()[0]->mCurLevel, 2);
    EXPECT_EQ(Info().mSlider->value(), 2);
    EXPECT_EQ(Points(), QStringLiteral("2/2"));
    Info().mSlider->setValue(1);
    EXPECT_EQ(Trees().Talents()[0]->mCurLevel, 1);
}

TEST_F(TalentsPageTest, ALockedTalentOffersTheUnlockThatRaisesItsPath) {
    const Talent& child = *Trees().Talents()[1];
    Page().OnTalentClicked(1);
    EXPECT_FALSE(Info().mUnlockButton->isHidden());
    EXPECT_TRUE(Info().mSliderRoot->isHidden());
    EXPECT_TRUE(Info().mNeeds->text().contains(QString::number(child.mParentLevel)));
    Info().OnUnlock();
    // The parent goes to the level the child asks for and the child stays at 0, so the points used
    // equal that one number.
    EXPECT_EQ(child.mParent->mCurLevel, child.mParentLevel);
    EXPECT_TRUE(Info().mUnlockButton->isHidden());
    EXPECT_FALSE(Info().mSliderRoot->isHidden());
    EXPECT_EQ(Points(), QStringLiteral("%1/278").arg(child.mParentLevel));
}

TEST_F(TalentsPageTest, AnUnlockBeyondThePointsDoesNothing) {
    Player::Current().SetLevel(2, LevelChange::Chosen); // 1 point
    Page().OnTalentClicked(1);
    Info().OnUnlock();
    // All or nothing: the one point is not spent on a part of the path.
    EXPECT_EQ(Trees().LevelsUsed(), 0);
    EXPECT_FALSE(Info().mUnlockButton->isHidden());
}

TEST_F(TalentsPageTest, TheShippedTreesHoldMorePointsThanLevelSixtyGives) {
    int levels = 0;
    for (const Talent* talent : Trees().Talents()) {
        levels += talent->LevelCount();
    }
    EXPECT_GT(levels, Korvana::sLevelPoints[60]);
    for (int tree = 0; tree < TalentTrees::kTreeCount; ++tree) {
        ASSERT_NE(Trees().Root(tree), nullptr);
    }
}

} // namespace
