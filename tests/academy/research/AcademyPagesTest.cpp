// The academy pages in the booted app on the shipped research: the academy code through the
// recompute, the boost field, the section and detail pages, market mode and the totals panel.
#include "HeadlessApp.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/research/model/ResearchTime.h"
#include "controller/Korvana.h"
#include "engine/ArabicShaper.h"
#include "engine/Duration.h"
#include "engine/ShortCount.h"
#include "engine/Widgets.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"

#include <QRegularExpression>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Works the academy pages by calling their handlers directly and then reads labels, visibility and
// levels straight from the members. The fixture boots a fresh headless app for each test and opens
// the academy page, and its helpers reach the section pages, trees, detail page and totals panel
// through their singletons. A usual path selects a section, clicks a node, moves the detail page's
// slider and compares the labels with the node's level records. Many expected values come from the
// shipped research, so a test asserts that a suitable node or total exists before it builds on it.
constexpr int kResearchSpeed = 1;

// The member mApp is constructed before the constructor body runs, so the body can already use the
// window and the singletons. Its destruction follows the destructor body.
class AcademyPagesTest : public ::testing::Test {
protected:
    AcademyPagesTest() {
        Korvana::Instance->ProcessInput(true, 0);
        mApp.Window().SelectPage(&Academy());
    }
    // The flag is static and outlives the app, so a test that clears it would otherwise change the
    // filter for the tests after it.
    ~AcademyPagesTest() override { GuiFilterPanel::sArmyProperties = true; }

    static GuiPageAcademy& Academy() { return *GuiPageAcademy::Instance; }
    static GuiPageAcademyItemInfo& Info() { return *GuiPageAcademyItemInfo::Need(); }
    static GuiAcademyTotalPanel& Panel() { return *GuiAcademyTotalPanel::Instance; }
    // The index is unchecked. The same k must name the same section here and in Tree, because
    // tests take an index found among the trees and use it on the buttons.
    static GuiPageAcademyTree& Section(std::size_t k) { return *Academy().mButtons[k].mPage; }
    static AcademyTree& Tree(std::size_t k) { return *Academy().mModel.Trees()[k]; }
    /// The first node of the shipped research that needs a node of another section, its section.
    static std::pair<AcademyItem*, std::size_t> NodeNeedingAnotherPage() {
        for (std::size_t k = 0; k < Academy().mModel.Trees().size(); ++k) {
            for (AcademyItem* item : Tree(k).Items()) {
                // Looks at the first level only, which is the one that matters while a node is
                // still at level 0.
                for (const AcademyItemLevelDependence& need : item->mLevels[0].mDependences) {
                    if (need.mParent->Page() != item->Page()) {
                        return {item, k};
                    }
                }
            }
        }
        // The null item marks a failed search, and the 0 beside it means nothing then. Callers
        // assert on the item before they use the section.
        return {nullptr, 0};
    }
    // Tests only the widget's own hidden flag, so a widget on a page that is not in front can
    // still count as shown. A null widget counts as not shown.
    static bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }
    // Runs the handler itself after setting the text, so the result does not depend on focus or
    // key events.
    void SetBoost(const QString& text) {
        Academy().mResearchBoostField->setText(text);
        Academy().OnResearchBoost();
    }

    HeadlessApp mApp;
};

TEST_F(AcademyPagesTest, IsThePlannerAfterTheTalentsAndHeroes) {
    const auto& planners = mApp.GetScene().Registry().Planners();
    const auto at = std::find(planners.begin(), planners.end(), &Academy());
    ASSERT_NE(at, planners.end());
    // The position counts from zero, so 3 is the fourth planner.
    EXPECT_EQ(at - planners.begin(), 3) << "wardrobe, talents, heroes, research";
    EXPECT_EQ(Academy().GetSaveLoadPrefix(), QStringLiteral("SA_"));
    EXPECT_EQ(Academy().mButtons.size(), 14u);
}

TEST_F(AcademyPagesTest, EveryRecomputeWritesTheAcademyCodeAndItReadsBack) {
    Korvana::Instance->RecalcProperties();
    const QString empty = Academy().mCodeString;
    // One separator for each of the 14 sections.
    EXPECT_EQ(empty.count(u'&'), 14);
    // A level is written as a hexadecimal digit, so a code without any digit from 1 to F has every
    // node at level 0.
    EXPECT_FALSE(empty.contains(QRegularExpression(QStringLiteral("[1-9A-F]"))));

    GuiFilterPanel& filter = *GuiFilterPanel::Instance;
    filter.AddFilterProperty(filter.LabelOf(kResearchSpeed));
    filter.ApplyFilter();
    const QString filled = Academy().mCodeString;
    // Without a real change here the round trip below would prove nothing, as both codes would be
    // the same.
    EXPECT_NE(filled, empty);
    EXPECT_GT(Korvana::Instance->mTotals.Value(kResearchSpeed), 0.0);

    // Going to the empty code first makes sure that the filled code below restores the levels
    // rather than finding them still in place.
    Academy().CodeApply(empty);
    EXPECT_EQ(Academy().mCodeString, empty);
    Academy().CodeApply(filled);
    EXPECT_EQ(Academy().mCodeString, filled);
    EXPECT_TRUE(Academy().HasItems(filled));
    EXPECT_FALSE(Academy().HasItems(empty.left(10)));
}

TEST_F(AcademyPagesTest, TheBoostFieldTakesZeroTo5000AndResetsAnythingElse) {
    SetBoost(QStringLiteral("100"));
    EXPECT_EQ(Academy().mState.mResearchBoost, 100.0f);
    EXPECT_EQ(Academy().mResearchBoostField->text(), QStringLiteral("100"));
    for (const char* bad : {"5001", "-3", "", "ten"}) {
        // Starts each bad entry from a valid 12, so that a reset to 0 can be told from a boost
        // that was simply left as it was.
        SetBoost(QStringLiteral("12"));
        SetBoost(QString::fromLatin1(bad));
        EXPECT_EQ(Academy().mState.mResearchBoost, 0.0f) << bad;
        EXPECT_EQ(Academy().mResearchBoostField->text(), QStringLiteral("0")) << bad;
    }
}

TEST_F(AcademyPagesTest, TheBoostCanComeFromTheBuildsResearchSpeed) {
    // The economy's Scholars' Hall raises research speed.
    Section(0).CodeApply(QStringLiteral("00000000005A"));
    const double total = Korvana::Instance->mTotals.Value(kResearchSpeed);
    // A total of zero would let the comparisons below pass without any boost having been taken
    // over.
    ASSERT_GT(total, 0.0);
    Academy().OnBoostFromBuild();
    // The state holds a float while the total is a double, so the total is narrowed before
    // comparing. The field's text must still read back as the full double.
    EXPECT_EQ(Academy().mState.mResearchBoost, static_cast<float>(total));
    EXPECT_EQ(Academy().mResearchBoostField->text().toDouble(), total);
}

TEST_F(AcademyPagesTest, TheDetailPageShowsTheNextLevelAndHidesItAtTheTop) {
    Academy().OnSelectTree(0);
    Section(0).OnNodeClicked(0);
    ASSERT_EQ(mApp.Window().mCurPage, &Info());
    AcademyItem& item = *Info().mItem;
    EXPECT_TRUE(Shown(Info().mCurLevelRoot));
    EXPECT_TRUE(Shown(Info().mUnlockMaxButton));
    EXPECT_EQ(Info().mLevel->text(), QStringLiteral("Level 1"));
    const QLabel* food = Info().mCosts.mValues[GuiResearchCosts::Food];
    // A record at index i holds the cost of going from level i to i + 1, so a node at level 0
    // shows record 0 under the title Level 1.
    EXPECT_EQ(food->text(), engine::GetCount(item.mLevels[0].mFood));

    Info().OnUnlockMax();
    EXPECT_EQ(item.CurLevel(), item.LevelCount());
    // At the top level the current level equals the record count, so no record is left to show.
    EXPECT_FALSE(Shown(Info().mCurLevelRoot)) << "no next level at the top";
    EXPECT_FALSE(Shown(Info().mUnlockMaxButton));
    EXPECT_TRUE(Shown(Info().mTopLevel));
    EXPECT_EQ(Info().mSlider->value(), item.LevelCount());
}

TEST_F(AcademyPagesTest, TheBoostShortensTheTimeShownAndTurnsItGreen) {
    Academy().OnSelectTree(13);
    Section(13).OnNodeClicked(0);
    const int seconds = Info().mItem->mLevels[0].mTime;
    // The label is fetched once and read again after the boost, so the page has to update this
    // same widget.
    const QLabel* time = Info().mCosts.mValues[GuiResearchCosts::Time];
    EXPECT_EQ(time->text(), engine::FormatDuration(seconds));
    EXPECT_EQ(time->property("boosted").toString(), QStringLiteral("false"));
    SetBoost(QStringLiteral("100"));
    // A boost of 100 percent doubles the speed, which halves the time: 3600 seconds become 1800.
    EXPECT_EQ(time->text(), engine::FormatDuration(seconds / 2));
    EXPECT_EQ(time->property("boosted").toString(), QStringLiteral("true"));
}

TEST_F(AcademyPagesTest, ABlockedRaiseSpringsBackAndTheUnlockRaisesTheOtherPage) {
    const auto [item, section] = NodeNeedingAnotherPage();
    ASSERT_NE(item, nullptr);
    Academy().OnSelectTree(section);
    // The click handler takes a position in the section's node list, so the node pointer is turned
    // back into its index.
    Section(section).OnNodeClicked(static_cast<std::size_t>(
        std::find(Tree(section).Items().begin(), Tree(section).Items().end(), item) -
        Tree(section).Items().begin()));
    ASSERT_EQ(Info().mItem, item);
    ASSERT_TRUE(item->IsDisabled());
    EXPECT_TRUE(Shown(Info().mUnlockButton));
    // The slider reports the new value during this call, so the refusal has already happened when
    // the next line reads the level.
    Info().mSlider->setValue(3);
    EXPECT_EQ(item->CurLevel(), 0);
    EXPECT_EQ(Info().mSlider->value(), 0) << "the slider goes back";

    Info().OnUnlock();
    EXPECT_FALSE(item->IsDisabled());
    EXPECT_FALSE(Shown(Info().mUnlockButton));
    // Checks the last prerequisite of the first level: it must have reached the level asked for,
    // and its section must count as used.
    const AcademyItemLevelDependence& need = item->mLevels[0].mDependences.back();
    EXPECT_GE(need.mParent->CurLevel(), need.mLevel);
    EXPECT_TRUE(GuiPageAcademyTree::PageOf(need.mParent->Page())->mTree->IsUsed());
    // Once the prerequisites are met, the same slider that sprang back before now raises the node.
    Info().mSlider->setValue(1);
    EXPECT_EQ(item->CurLevel(), 1);
}

TEST_F(AcademyPagesTest, ASectionFillLeavesTheOtherSectionsLevelsAlone) {
    // The first digit belongs to the first node, and A is 10, which is the level expected again at
    // the end.
    Section(0).CodeApply(QStringLiteral("A00000000000"));
    Academy().OnSelectTree(2);
    GuiFilterPanel& filter = *GuiFilterPanel::Instance;
    // Switched off for this fill only; the fixture's destructor turns it on again.
    GuiFilterPanel::sArmyProperties = false;
    filter.AddFilterProperty(filter.LabelOf(12));
    filter.ApplyFilter();
    EXPECT_EQ(Tree(0).Items()[0]->CurLevel(), 10) << "another page keeps its levels";
    EXPECT_TRUE(Tree(2).IsUsed());
}

TEST_F(AcademyPagesTest, ReadOnlyMarketModeOpensNoNode) {
    Academy().SelectForMarket(QStringLiteral("A"), false, nullptr);
    EXPECT_TRUE(Academy().mState.mIsForMarket);
    EXPECT_FALSE(Shown(Academy().mSaveMarket));
    EXPECT_TRUE(Academy().IsNotSaveLoad());
    Academy().OnSelectTree(0);
    // The section page staying current shows that the click was ignored, since an accepted click
    // brings up the detail page.
    Section(0).OnNodeClicked(0);
    EXPECT_EQ(mApp.Window().mCurPage, &Section(0)) << "a click opens nothing";
    EXPECT_TRUE(Panel().mTransform->isHidden()) << "no totals panel in market mode";

    // Leaves the read-only visit before the academy is entered again with the flag that allows
    // editing.
    mApp.Window().OnClose();
    Academy().SelectForMarket(QString(), true, nullptr);
    EXPECT_TRUE(Shown(Academy().mSaveMarket));
    Academy().OnSelectTree(0);
    Section(0).OnNodeClicked(0);
    EXPECT_EQ(mApp.Window().mCurPage, &Info());
}

TEST_F(AcademyPagesTest, TheTotalsPanelSumsFromTheBaselineAndResets) {
    Academy().OnSelectTree(0);
    Section(0).OnNodeClicked(0);
    AcademyItem& item = *Info().mItem;
    Info().mSlider->setValue(2);
    ASSERT_EQ(item.CurLevel(), 2);
    const QLabel* food = Panel().mCosts.mValues[GuiResearchCosts::Food];
    // Going from level 0 to 2 uses records 0 and 1, so the panel must show the sum of both.
    EXPECT_EQ(food->text(), engine::GetCount(item.mLevels[0].mFood + item.mLevels[1].mFood));
    EXPECT_TRUE(Shown(Panel().mCosts.mFields[GuiResearchCosts::Time]));

    // Makes the present level 2 the new baseline. The totals are then empty and their fields
    // hidden, and a later raise to 3 adds record 2 alone.
    Panel().Reset();
    for (const QPointer<QWidget>& field : Panel().mCosts.mFields) {
        EXPECT_FALSE(Shown(field));
    }
    EXPECT_FALSE(Shown(Panel().mAcademyLevelRoot));
    Info().mSlider->setValue(3);
    EXPECT_EQ(food->text(), engine::GetCount(item.mLevels[2].mFood)) << "only the new level";
}

TEST_F(AcademyPagesTest, InArabicTheNumbersOfTheLinesStandWhereArabicReadsThemLast) {
    const auto [item, section] = NodeNeedingAnotherPage();
    ASSERT_NE(item, nullptr);
    Academy().OnSelectTree(section);
    Info().Select(item);
    ASSERT_FALSE(item->mLevels[0].mDependences.empty());
    Info().OnUnlockMax();
    ASSERT_TRUE(Shown(Panel().mAcademyLevelRoot));
    // Kept as a number before the language changes, so that the Arabic label can be checked
    // against it.
    const int academyLevel = Panel().mLevel.mAcademyLevel;
    // Direction marks are invisible characters that would stand before the digits and defeat the
    // checks on the first character.
    const auto visual = [](const QLabel* label) {
        return engine::WithoutDirectionMarks(label->text());
    };

    // Passes through another language first, so the Arabic switch has to replace texts that were
    // already translated once.
    Korvana::Instance->OnLanguageChanged(LocalizeManager::IndexOfLanguage(15));
    mApp.Frame();
    EXPECT_TRUE(Panel().mAcademyLevel->text().startsWith(LocalizeManager::GetText(78)));
    Korvana::Instance->OnLanguageChanged(
        LocalizeManager::IndexOfLanguage(LocalizeManager::kArabic));
    mApp.Frame();
    // Drawn left to right in visual order: the number read last stands leftmost.
    EXPECT_TRUE(visual(Panel().mAcademyLevel).startsWith(QString::number(academyLevel) + u' '))
        << visual(Panel().mAcademyLevel).toStdString();
    EXPECT_FALSE(Panel().mAcademyLevel->text().contains(QStringLiteral("Akademie")))
        << "no German left in the panel";

    // At the top level there is no next level to list requirements for; going back to 0 brings the
    // lines of the first level up again.
    Info().mSlider->setValue(0);
    mApp.Frame();
    // Guards against a loop that skips every line and so passes without checking anything.
    bool sawRequirement = false;
    for (const QPointer<QLabel>& line : Info().mDependencesTexts) {
        if (!line->isVisibleTo(mApp.GetScene().Root())) {
            continue;
        }
        sawRequirement = true;
        EXPECT_FALSE(line->text().contains(QStringLiteral("Lv."))) << "the level word translated";
        EXPECT_TRUE(visual(line).at(0).isDigit()) << visual(line).toStdString();
    }
    EXPECT_TRUE(sawRequirement);
}

TEST_F(AcademyPagesTest, ThePanelSlidesOnceAndOpeningTwiceDoesNothing) {
    ASSERT_FALSE(Panel().IsShown());
    EXPECT_TRUE(Shown(Panel().mOpenButtons.front()));
    Panel().Show(true);
    EXPECT_TRUE(Panel().IsSliding());
    // Taken as the slide's end time. A second open that restarted the slide would move it, which
    // the comparison below would notice.
    const qint64 end = Panel().mTime;
    mApp.AdvanceMs(100);
    Panel().Show(true);
    EXPECT_EQ(Panel().mTime, end) << "a second open during the slide changes nothing";
    // Together with the 100 ms already passed this goes beyond the whole slide, so the panel must
    // rest at its shown position.
    mApp.AdvanceMs(Panel().mAnimateTime);
    EXPECT_FALSE(Panel().IsSliding());
    EXPECT_EQ(Panel().mTransform->pos(), Panel().mShowPos);
    EXPECT_TRUE(Shown(Panel().mCloseButton));
}

} // namespace
