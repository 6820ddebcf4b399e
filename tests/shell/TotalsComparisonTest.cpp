// The totals' comparisons on the app booted headless with every planner filled: a change preview
// is what the totals become when the candidate is taken, through the same operations the pages
// call, and the build stays as it was until then; a pinned build shows its totals and the
// difference of the current ones, and comes back after a restart.
#include "CaseName.h"
#include "HeadlessApp.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/model/AcademyItem.h"
#include "academy/talents/GuiPageTalentInfo.h"
#include "academy/talents/GuiPageTalents.h"
#include "controller/Korvana.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/familiars/GuiPageFamInfo.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "planner/wardrobe/GuiPageJewelInfo.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/model/BundleText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSlider>
#include <functional>
#include <gtest/gtest.h>

namespace {

/// Fills every planner the way a player does: a filter of attack and research speed, applied on
/// each planner page.
void FillEveryPlanner() {
    // The properties go into the panel first: ApplyFilter gets no argument from here, so what it
    // is to apply must stand in the panel before the loop below.
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    for (int property : {27, 12, 1, 9}) {
        panel.AddFilterProperty(panel.LabelOf(property));
    }
    GuiPageAcademy::Instance->InitFirstTime();
    // The list's type is written out because its entries are pointers to different page classes; a
    // bare braced list of them has no common type to deduce, and naming the base converts each
    // one.
    for (GuiPageWithFilter* planner : std::initializer_list<GuiPageWithFilter*>{
             GuiPageWardrobe::Instance, GuiPageTalents::Instance, GuiPageHeroes::Instance,
             GuiPageAcademy::Instance, GuiPageFams::Instance}) {
        planner->ApplyFilter();
    }
}

// Uses EXPECT rather than ASSERT, so one run names each property that differs by its number.
// EXPECT_DOUBLE_EQ allows a few units in the last place, which lets sums added up in another order
// still pass.
void ExpectSameTotals(const Totals& actual, const Totals& expected) {
    for (int property = 0; property < Totals::kCount; ++property) {
        EXPECT_DOUBLE_EQ(actual.Value(property), expected.Value(property)) << property;
    }
}

// Compares exactly, unlike ExpectSameTotals: a difference in the last bit already counts.
bool Differ(const Totals& a, const Totals& b) {
    for (int property = 0; property < Totals::kCount; ++property) {
        if (a.Value(property) != b.Value(property)) {
            return true;
        }
    }
    return false;
}

using table_cases::PrintTo;

// The table of cases is built before any app is booted, so a case may reach for pages only inside
// its functions. The work has two steps to let the test check the build between looking at a
// candidate and taking it.
struct PreviewCase {
    const char* name;
    /// Shows a candidate on its page (the preview), then returns how the player takes it.
    std::function<std::function<void()>()> mLookAt;
};

/// An entry the filter left out, so that including it changes the totals.
template <class Page> RosterEntry* LeftOut(Page& page) {
    // Gives the first match in the model's order, and null when each entry is visible or marked
    // mIsDonate; the callers count on the filter having left one out.
    for (auto* entry : page.mModel.mEntries) {
        if (!entry->mIsVisible && !entry->mIsDonate) {
            return entry;
        }
    }
    return nullptr;
}

/// Highlights the last row of `page`'s candidate list that is not what the page shows (the
/// weakest other candidate, so that taking it changes the totals), and returns how the player
/// takes it: Enter in the search field.
std::function<void()> HighlightAnother(GuiPageDetail& page) {
    GuiCandidateList& list = *page.mCandidates;
    // A candidate's number, not a row: it is compared with mCandidate below, while Highlight is
    // given the row. With rows holding candidates 4, 7 and 2 and 2 shown, row 2 is passed over and
    // row 1 highlighted.
    const int shown = list.Highlighted();
    // An empty list gives a first row of -1, so the loop does not run and the highlight stays as
    // it was.
    for (int row = static_cast<int>(list.Model().Rows().size()) - 1; row >= 0; --row) {
        if (list.Model().Rows()[static_cast<std::size_t>(row)].mCandidate != shown) {
            list.Highlight(row);
            break;
        }
    }
    // The capture refers to the page's list itself, not to this function's local name, so the
    // returned function works after the return for as long as the page keeps that list.
    return [&list] { list.Take(); };
}

// The names become parts of GoogleTest test names, so they must be unique and made of letters,
// digits and underscores.
const PreviewCase kPreviewCases[] = {
    {"AnItemHighlightedInTheList",
     [] {
         GuiPageItemInfo::Need()->Select(GuiPageWardrobe::Instance->mItemTypes[0], true);
         return HighlightAnother(*GuiPageItemInfo::Need());
     }},
    {"AJewelHighlightedInTheList",
     [] {
         // A socket counts only under an item.
         for (ItemType* slot : GuiPageWardrobe::Instance->mItemTypes) {
             // There is no break, so with several filled slots the last one stays selected, and
             // the socket opened next belongs to its item.
             if (slot->mSelectedItem) {
                 GuiPageItemInfo::Need()->Select(slot, true);
             }
         }
         GuiPageJewelInfo::Need()->Select(&GuiPageItemInfo::Need()->mJewelSlots[0], true);
         return HighlightAnother(*GuiPageJewelInfo::Need());
     }},
    {"AHeroLeftOut",
     [] {
         // The hero is selected while still left out, which makes the preview. The taking function
         // names no hero, as OnVisible works on the page's own selection; nothing else may be
         // selected in between.
         RosterEntry* hero = LeftOut(*GuiPageHeroes::Instance);
         GuiPageHeroInfo::Need()->SelectEntry(hero, true, false);
         return std::function<void()>([] { GuiPageHeroInfo::Need()->OnVisible(true); });
     }},
    {"AFamiliarLeftOut",
     [] {
         RosterEntry* fam = LeftOut(*GuiPageFams::Instance);
         GuiPageFamInfo::Need()->SelectEntry(fam, true, false);
         return std::function<void()>([] { GuiPageFamInfo::Need()->OnVisible(true); });
     }},
    {"ATalentLoweredOnItsSlider",
     [] {
         Talent* talent = nullptr;
         for (Talent* each : GuiPageTalents::Instance->mModel.Talents()) {
             // The level must be above 0, or lowering it to 0 would change nothing and the slider
             // would report no change.
             if (each->mCurLevel > 0 && !each->mChildrens.empty()) {
                 talent = each;
                 break;
             }
         }
         GuiPageTalentInfo::Need()->Select(talent);
         // PreviewLevel shows the totals of level 0 without setting it; the slider's setValue in
         // the returned function is what takes it.
         GuiPageTalentInfo::Need()->PreviewLevel(0);
         return std::function<void()>([] { GuiPageTalentInfo::Need()->mSlider->setValue(0); });
     }},
    {"AResearchRaisedOnItsSlider",
     [] {
         AcademyItem* item = nullptr;
         for (AcademyTree* tree : GuiPageAcademy::Instance->mModel.Trees()) {
             for (AcademyItem* each : tree->Items()) {
                 // Testing `!item` keeps the first match, since a break would leave only the inner
                 // loop. Level 0 leaves room to raise the research, and it must have no
                 // dependences and more than one level.
                 if (!item && each->CurLevel() == 0 && !each->HasDependences() &&
                     each->LevelCount() > 1) {
                     item = each;
                 }
             }
         }
         GuiPageAcademyItemInfo::Need()->Select(item);
         // Copied into the returned function by value, because this local is gone when the test
         // takes the candidate. A research of 5 levels is previewed at 5 and then set to 5.
         const int level = item->LevelCount();
         GuiPageAcademyItemInfo::Need()->PreviewLevel(level);
         return std::function<void()>(
             [level] { GuiPageAcademyItemInfo::Need()->mSlider->setValue(level); });
     }},
};

class TotalsPreview : public testing::TestWithParam<PreviewCase> {};

// Runs once for each case of the table. The order matters: fill, note the build, look, check that
// nothing moved, take, and compare with the noted preview.
TEST_P(TotalsPreview, EqualsTheTotalsAfterTakingTheCandidateAndChangesNothingBefore) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    FillEveryPlanner();
    // Codes and totals are both kept as copies, so that the checks after the preview compare with
    // the state before it and not with the controller's current one.
    const BuildCodes before = korvana.CurrentCodes();
    const Totals totalsBefore = korvana.LastTotals();

    const std::function<void()> take = GetParam().mLookAt();
    // Stops the case here when there is no preview, since the next line dereferences it.
    ASSERT_TRUE(korvana.Comparison().Preview().has_value());
    // Copied before the candidate is taken, because taking it ends the preview.
    const Totals preview = *korvana.Comparison().Preview();
    // Guards against a candidate that changes nothing: with one, the comparison after taking it
    // would pass without proving anything.
    EXPECT_TRUE(Differ(preview, totalsBefore));
    EXPECT_EQ(korvana.CurrentCodes(), before);
    ExpectSameTotals(korvana.LastTotals(), totalsBefore);

    take();
    ExpectSameTotals(korvana.LastTotals(), preview);
}

INSTANTIATE_TEST_SUITE_P(Candidates, TotalsPreview, testing::ValuesIn(kPreviewCases), CaseName());

// A plain TEST may share the fixture's name, because the parameterized cases run under the suite
// name Candidates/TotalsPreview.
TEST(TotalsPreview, GoesWhenThePageIsLeftOrTheCandidateTaken) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    FillEveryPlanner();
    GuiPageHeroInfo::Need()->SelectEntry(LeftOut(*GuiPageHeroes::Instance), true, false);
    ASSERT_TRUE(korvana.Comparison().Preview().has_value());
    GuiPageHeroInfo::Need()->OnVisible(true);
    EXPECT_FALSE(korvana.Comparison().Preview().has_value());

    // Moves to another hero and leaves it out, so that whichever one OnNext lands on is again a
    // candidate with a preview.
    GuiPageHeroInfo::Need()->OnNext();
    GuiPageHeroInfo::Need()->OnVisible(false);
    ASSERT_TRUE(korvana.Comparison().Preview().has_value());
    // Leaves the page without taking the candidate, the second way a preview ends.
    GuiPageHeroInfo::Need()->SelectPrevPage();
    EXPECT_FALSE(korvana.Comparison().Preview().has_value());
}

TEST(PinnedBuild, ShowsTheDifferenceOfTheTwoBuildsTotalsAndComesBackAfterARestart) {
    // Both live outside the block because the first app must be gone before the second starts:
    // each HeadlessApp installs and clears process-wide hooks, such as the clock and the settings
    // file.
    QStringList settings;
    Totals pinnedTotals;
    {
        HeadlessApp app;
        Korvana& korvana = app.Controller();
        FillEveryPlanner();
        korvana.OnPinBuild();
        // Read before the build is changed, so these are the totals of the build just pinned.
        pinnedTotals = korvana.LastTotals();
        const BuildCodes pinnedCodes = korvana.CurrentCodes();
        EXPECT_EQ(korvana.Pinned().Codes(), pinnedCodes);
        // Another build: the wardrobe emptied and other heroes.
        GuiPageWardrobe::Instance->CodeApply(QString());
        GuiPageHeroes::Instance->CodeApply(QStringLiteral("00@4@0:01@4@0"));
        const Totals current = korvana.LastTotals();
        // The cast is needed because Comparison() is used here as a const reference while Rows is
        // not const. The last argument asks for the differing rows alone; false gives the full
        // list.
        std::vector<TotalsTableRow> rows =
            const_cast<TotalsComparison&>(korvana.Comparison()).Rows(current, kEveryPlanner, false);
        ASSERT_FALSE(rows.empty());
        int differing = 0;
        for (const TotalsTableRow& row : rows) {
            ASSERT_TRUE(row.mPinned.has_value());
            EXPECT_DOUBLE_EQ(*row.mPinned, pinnedTotals.Value(row.mProperty)) << row.mProperty;
            // The sign is current minus pinned: 80 now against 100 pinned gives -20.
            const double difference =
                current.Value(row.mProperty) - pinnedTotals.Value(row.mProperty);
            // Values that ShowsEqual treats as the same are left out of the count, which must
            // match the shortened list further down.
            if (!ShowsEqual(current.Value(row.mProperty), pinnedTotals.Value(row.mProperty))) {
                EXPECT_DOUBLE_EQ(row.PinnedDifference(), difference) << row.mProperty;
                ++differing;
            }
        }
        // Without a differing row the shortened list would be empty and its check would prove
        // nothing.
        EXPECT_GT(differing, 0);
        // Sets the kept choice, which must survive the restart; the call of Rows below gets its
        // own flag.
        korvana.Pinned().SetOnlyDifferences(true);
        rows =
            const_cast<TotalsComparison&>(korvana.Comparison()).Rows(current, kEveryPlanner, true);
        EXPECT_EQ(static_cast<int>(rows.size()), differing);
        // isVisibleTo asks whether the label would show if the root were shown. Plain isVisible
        // would not do, as the scene is not shown in a test.
        EXPECT_TRUE(Korvana::Instance->TotalsRow(rows[0].mProperty)
                        ->mPinned->isVisibleTo(korvana.mItemPropertiesRoot));
        // Writes out what the build keeper still holds, so that the file text read next includes
        // the pinned build.
        korvana.mBuildKeeper.Flush();
        settings = app.SettingsFileText().split(u'\n');
    }
    HeadlessAppOptions options;
    options.mSettingsLines = settings;
    HeadlessApp restarted(options);
    const TotalsComparison& comparison = restarted.Controller().Comparison();
    ASSERT_TRUE(comparison.IsPinned());
    EXPECT_TRUE(restarted.Controller().Pinned().OnlyDifferences());
    ExpectSameTotals(*const_cast<TotalsComparison&>(comparison).PinnedTotals(kEveryPlanner),
                     pinnedTotals);
}

TEST(PinnedBuild, PinsASavedBuildFromItsLoadAllRow) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    FillEveryPlanner();
    // Noted before the build changes; the pinned codes are compared with this copy at the end.
    const BuildCodes saved = korvana.CurrentCodes();
    GuiPageSaveAll& saves = *GuiPageSaveAll::Need();
    saves.SelectForSaveAll(GuiPageWardrobe::Instance);
    saves.mHelpers[0]->mNameInput->setText(QStringLiteral("Attack"));
    saves.OnSaveAll(saves.mHelpers[0].get());
    // Clearing the filter and applying it to the wardrobe alone gives a build unlike the saved
    // one. Otherwise pinning the current build by mistake would pass as well.
    GuiFilterPanel::Instance->ClearFilter();
    GuiPageWardrobe::Instance->ApplyFilter();
    ASSERT_NE(korvana.CurrentCodes(), saved);

    saves.SelectForLoadAll(GuiPageWardrobe::Instance);
    ASSERT_TRUE(saves.mHelpers[0]->mPinButton->isVisibleTo(saves.Object()));
    saves.OnPin(saves.mHelpers[0].get());
    ASSERT_TRUE(korvana.Pinned().Codes().has_value());
    EXPECT_EQ(*korvana.Pinned().Codes(), saved);
    // Pinning from the row must not load the saved build into the planners.
    EXPECT_NE(korvana.CurrentCodes(), saved);
}

TEST(PinnedBuild, PinsACopiedBuildTextAndRefusesAClipboardWithoutOne) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    BuildCodes codes;
    CodeOf(codes, SavedPlanner::Heroes) = QStringLiteral("0C@4@0");
    // The text in front of the build, as in a quoted message, shows that the build is found inside
    // a longer text.
    QGuiApplication::clipboard()->setText(QStringLiteral("> ") + BundleText::Write(codes));
    korvana.OnPinCopiedBuild();
    ASSERT_TRUE(korvana.Pinned().Codes().has_value());
    EXPECT_EQ(CodeOf(*korvana.Pinned().Codes(), SavedPlanner::Heroes), QStringLiteral("0C@4@0"));
    EXPECT_EQ(CodeOf(*korvana.Pinned().Codes(), SavedPlanner::Wardrobe), QString());

    // Unpinned first, so that a pin found at the end could come only from the second clipboard
    // text.
    korvana.Pinned().Unpin();
    QGuiApplication::clipboard()->setText(QStringLiteral("no build here"));
    korvana.OnPinCopiedBuild();
    EXPECT_FALSE(korvana.Pinned().Codes().has_value());
}

TEST(TotalsTooltip, ListsEachContributingPlannersShare) {
    HeadlessApp app;
    Korvana& korvana = app.Controller();
    FillEveryPlanner();
    // The first property in the order shown; the filled planners make sure there is one.
    const int property = korvana.LastTotals().ShownOrder().front();
    double sum = 0.0;
    const auto shares = korvana.SharesOf(property);
    ASSERT_FALSE(shares.empty());
    for (const auto& [planner, share] : shares) {
        // A planner that adds nothing to the property must not be listed at all.
        EXPECT_NE(share, 0.0);
        sum += share;
    }
    EXPECT_DOUBLE_EQ(sum, korvana.LastTotals().Value(property));
    // The text has one line break per share, so three contributing planners give three.
    EXPECT_EQ(korvana.SharesText(property).count(u'\n'), static_cast<qsizetype>(shares.size()));
}

} // namespace
