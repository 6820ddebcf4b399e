// The totals panel and the filter panel in the booted app: order and units of the totals, bold
// filtered rows, the bonus-line texts the detail pages share, and the weights of the filter list.
#include "WardrobeAppFixture.h"
#include "engine/Input.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/BonusLine.h"

#include <QCheckBox>
#include <QSlider>

using namespace equipment_fixture;

namespace {

// The tests of this fixture read the rows of the totals panel through Korvana::Instance, so a
// change to its totals or language shows in every row they read afterwards.
class TotalsTest : public WardrobeAppTest {
protected:
    static ItemPropertyValuePrefab& Row(int property) {
        return *Korvana::Instance->TotalsRow(property);
    }
    /// Clears every row, gives `totals` (property, total), and lays the rows out.
    static void LayOut(std::initializer_list<std::pair<int, float>> totals) {
        // The totals are written directly and laid out without a recompute, so the rows show
        // exactly the numbers given and nothing from the wardrobe.
        Korvana::Instance->mTotals.Clear();
        for (const auto& [property, total] : totals) {
            Korvana::Instance->mTotals.Add({property, total});
        }
        Korvana::Instance->SetupProperties();
    }
};

TEST_F(TotalsTest, ShownRowsStandLargestFirstWithTheFirstOfEqualMaximaWinning) {
    struct Case {
        const char* name;
        float a, b, c;
        std::vector<int> order; // of the properties a = 1, b = 2, c = 3
    };
    // The second case tells this order from a stable sort, which would give 3, 1, 2. It reads as
    // if the largest row trades places with the first, giving 3, 2, 1, after which 2 stands ahead
    // of 1 among the equal threes.
    for (const Case& c :
         {Case{"5, 3, 5", 5, 3, 5, {1, 3, 2}}, Case{"3, 3, 5", 3, 3, 5, {3, 2, 1}}}) {
        LayOut({{1, c.a}, {2, c.b}, {3, c.c}});
        std::vector<int> order(3);
        for (int property : {1, 2, 3}) {
            // Turns the row's place among its siblings back into a list of properties by place.
            // The bounds are asserted because the place indexes the vector; they also require
            // these three rows to stand before all others.
            const int index = engine::SiblingIndex(Row(property).Object());
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 3) << c.name;
            order[static_cast<std::size_t>(index)] = property;
        }
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST_F(TotalsTest, FlatTotalsHaveNoUnitAndTotalsAtOrBelowZeroOrOfNoneStayHidden) {
    // Covers each reason to hide a row: -2 is below zero, 0 is not above it, and 97 is the none
    // property, which stays hidden even with a total of 8.
    LayOut(
        {{kMaxEnergy, 3}, {kTrainingSpeed, 12.5f}, {kInfantryAtk, -2}, {97, 8}, {kRangedAtk, 0}});
    EXPECT_EQ(Shown(kMaxEnergy), QStringLiteral("3"));
    EXPECT_EQ(Shown(kTrainingSpeed), QStringLiteral("12.5%"));
    EXPECT_EQ(Shown(kInfantryAtk), QString());
    EXPECT_EQ(Shown(97), QString());
    EXPECT_EQ(Shown(kRangedAtk), QString());
}

TEST_F(TotalsTest, PercentTotalsTakeTheLanguagesPercentSignAndFlatOnesNone) {
    struct Case {
        const char* name;
        int language;
        const char* percent;
    };
    const Case cases[] = {
        {"English", LocalizeManager::kEnglish, "12.5%"},
        {"German, a space before", 15, "12,5\u00A0%"},
        {"French, a space before", 14, "12,5\u00A0%"},
        {"Turkish, before the number", 37, "%12,5"},
        {"Polish, none", 27, "12,5%"},
        {"Arabic, Western digits", LocalizeManager::kArabic, "12.5%"},
    };
    // Laid out once, before the loop, so that only the change of language can alter the texts.
    LayOut({{kMaxEnergy, 3}, {kTrainingSpeed, 12.5f}});
    for (const Case& c : cases) {
        // The totals shown take the language at once, before anything is recomputed.
        Korvana::Instance->OnLanguageChanged(LocalizeManager::IndexOfLanguage(c.language));
        EXPECT_EQ(Shown(kTrainingSpeed), QString::fromUtf8(c.percent)) << c.name;
        EXPECT_EQ(Shown(kMaxEnergy), QStringLiteral("3")) << c.name;
    }
    // English is put back so that the test does not end in the language of its last case.
    Korvana::Instance->OnLanguageChanged(
        LocalizeManager::IndexOfLanguage(LocalizeManager::kEnglish));
}

TEST_F(TotalsTest, FilteredRowsAreBoldUntilTheNextRecomputeAfterTheyLeaveTheList) {
    Filter(kInfantryAtk);
    EXPECT_TRUE(Row(kInfantryAtk).mLabel->font().bold());
    EXPECT_TRUE(Row(kInfantryAtk).mValueText->font().bold());
    Slot(0).OnLocked(true);
    Panel().RemoveFilterProperty(Panel().EntryOf(kInfantryAtk));
    // The fonts are read after a recompute, run here by hand, since that is when a row whose entry
    // left the list loses its bold.
    Korvana::Instance->RecalcProperties();
    EXPECT_FALSE(Row(kInfantryAtk).mLabel->font().bold());
    EXPECT_FALSE(Row(kInfantryAtk).mValueText->font().bold());
}

TEST_F(TotalsTest, WithCommonTotalsOffTheWardrobeAloneIsCountedAndNoneIsCleared) {
    Filter(kInfantryAtk);
    GuiFilterPanel::sCommonParams = false;
    // Plants a total for the none property. The recompute has to start from cleared totals, so the
    // planted 5 must be gone afterwards.
    Korvana::Instance->mTotals.Add({97, 5});
    mWardrobe->RecalcPropertiesPrivate();
    EXPECT_DOUBLE_EQ(Korvana::Instance->mTotals.Value(97), 0)
        << "the single-page recompute clears NONE too";
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("245%"));
}

TEST_F(TotalsTest, BonusLinesNameTheWeightAndTheContribution) {
    struct Case {
        const char* name;
        ItemProperty bonus;
        std::vector<std::pair<int, float>> filter;
        bool army;
        const char* value;
        const char* contribution; // empty: hidden and not bold
        float filterValue;
    };
    // The contribution is bonus times weight. The flat bonus gives 7 * 0.9 = 6.3, shown as 6 while
    // filterValue keeps 6.3; the percent one shows 6.30. An army-wide bonus of 10 covered by two
    // entries gives 10 * (0.8 + 1.0) = 18. In the last case the contribution has a thousands
    // separator and the value has none.
    const Case cases[] = {
        {"flat, truncated", {kMaxEnergy, 7}, {{kMaxEnergy, 0.9f}}, true, "7", "(0.9) 6", 6.3f},
        {"percent, two decimals",
         {kTrainingSpeed, 7},
         {{kTrainingSpeed, 0.9f}},
         true,
         "7%",
         "(0.9) 6.30",
         6.3f},
        {"not filtered", {kTrainingSpeed, 7}, {{kInfantryAtk, 1.0f}}, true, "7%", "", 0},
        {"army-wide bonus for a troop entry",
         {kArmyAtk, 4},
         {{kRangedAtk, 0.5f}},
         true,
         "4%",
         "(0.5) 2.00",
         2},
        {"army switch off", {kArmyAtk, 4}, {{kRangedAtk, 0.5f}}, false, "4%", "", 0},
        {"army-wide bonus once per entry it covers",
         {kArmyAtk, 10},
         {{kInfantryAtk, 0.8f}, {kArmyAtk, 1.0f}},
         true,
         "10%",
         "(0.8 + 1.0) 18.00",
         18},
        {"grouped thousands",
         {kTrainingSpeed, 2500},
         {{kTrainingSpeed, 1.0f}},
         true,
         "2500%",
         "(1.0) 2,500.00",
         2500},
    };
    for (const Case& c : cases) {
        ::Filter filter = equipment_fixture::FilterOf(c.filter);
        // With this switch on, an army-wide bonus also counts for the entry of a single troop, 4 *
        // 0.5 = 2.00; with it off the same bonus contributes nothing.
        filter.mSwitches.mArmyProperties = c.army;
        // The score is made from this one bonus alone, so its parts are exactly the weights the
        // line has to print.
        const BonusLine line =
            BonusLine::Make(c.bonus, FilterScore::Of({c.bonus}, filter).PartsOf(c.bonus.mType));
        EXPECT_EQ(line.mName, LocalizeManager::GetItemProperty(c.bonus.mType) + ": ") << c.name;
        EXPECT_EQ(line.mValue, QString::fromUtf8(c.value)) << c.name;
        EXPECT_EQ(line.mContribution, QString::fromUtf8(c.contribution)) << c.name;
        EXPECT_EQ(line.mIsFiltered, *c.contribution != '\0') << c.name;
        // Compared with a tolerance of a few float steps, because 7 * 0.9f need not be the very
        // float written as 6.3f.
        EXPECT_FLOAT_EQ(line.mFilterValue, c.filterValue) << c.name;
    }
}

class FilterPanelTest : public WardrobeAppTest {
protected:
    // Returns the properties in the order of the filter list itself, so comparing the result
    // checks the order as well as the content.
    std::vector<int> ListedProperties() const {
        std::vector<int> properties;
        for (const FilterPropertyPrefab* entry : GuiFilterPanel::sFilter) {
            properties.push_back(entry->mType);
        }
        return properties;
    }
    void Tap(int property) { Panel().AddFilterProperty(Panel().LabelOf(property)); }
    /// Drags the weight slider of `property` to `value` and lets go.
    void Reweigh(int property, int value) {
        // The first frame runs with the pointer held, as in the middle of a drag, and the second
        // after it is let go, which is when the list may act on the new weight. Slider steps are
        // tenths, so 10 stands for 1.0.
        engine::Input::Instance().SetPointerHeld(true);
        Panel().EntryOf(property)->mSlider->setValue(value);
        mApp.Frame();
        engine::Input::Instance().SetPointerHeld(false);
        mApp.Frame();
    }
};

TEST_F(FilterPanelTest, SuccessiveEntriesWeighOneDownToATenth) {
    for (int property = 0; property < 12; ++property) {
        Tap(property);
    }
    std::vector<float> weights;
    for (const FilterPropertyPrefab* entry : GuiFilterPanel::sFilter) {
        weights.push_back(entry->mImportance);
    }
    ASSERT_EQ(weights.size(), 12u);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Entries 0 to 9 weigh 1.0 down to 0.1 in steps of 0.1, and the eleventh and twelfth stay
        // at 0.1 instead of reaching zero.
        EXPECT_NEAR(weights[i], i < 10 ? 1.0f - 0.1f * static_cast<float>(i) : 0.1f, 1e-5f) << i;
    }
}

TEST_F(FilterPanelTest, TappingAListedPropertyOrNoneChangesNothing) {
    Tap(kInfantryAtk);
    Tap(kInfantryAtk);
    // 97 is the none property, which can never become an entry.
    Tap(97);
    EXPECT_EQ(ListedProperties(), std::vector<int>{kInfantryAtk});
}

TEST_F(FilterPanelTest, ReweighingReordersOnceTheUserLetsGo) {
    struct Case {
        const char* name;
        int reweighed;
        std::vector<int> order;
    };
    // The three entries start at 1.0, 0.9 and 0.8. Raising the second to 1.0 ties it with the
    // first and it stays behind; raising the third to 1.0 puts it behind the first but ahead of
    // the 0.9.
    for (const Case& c : {Case{"second to 1.0 keeps the order", 1, {0, 1, 2}},
                          Case{"third to 1.0 comes second", 2, {0, 2, 1}}}) {
        // Emptied for each case, so that the weights start again from 1.0 and nothing is left of
        // the previous drag.
        Panel().ClearFilter();
        for (int property : {0, 1, 2}) {
            Tap(property);
        }
        Reweigh(c.reweighed, 10);
        EXPECT_EQ(ListedProperties(), c.order) << c.name;
        // The widgets must stand in the same order as the list, since the two are kept separately.
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(engine::SiblingIndex(Panel().EntryOf(c.order[i])->Object()),
                      static_cast<int>(i))
                << c.name;
        }
    }
}

TEST_F(FilterPanelTest, AWeightDraggedToZeroLeavesTheListAndTheWardrobeReRanks) {
    Tap(kTrainingSpeed);
    Tap(kInfantryAtk);
    Panel().ApplyFilter();
    // Makes sure the slot was dressed for infantry attack first; otherwise finding it empty at the
    // end would prove nothing.
    ASSERT_NE(Slot(0).mSelectedItem, nullptr);
    // A slider at 0 takes the entry off the list. What remains asks only for training speed, which
    // no item has, so ranking again empties the slot.
    Reweigh(kInfantryAtk, 0);
    EXPECT_EQ(ListedProperties(), std::vector<int>{kTrainingSpeed});
    EXPECT_EQ(Slot(0).mSelectedItem, nullptr) << "no item has training speed";
}

TEST_F(FilterPanelTest, EveryEntryShowsItsWeightAsItChanges) {
    Tap(kTrainingSpeed);
    Tap(kInfantryAtk);
    FilterPropertyPrefab& entry = *Panel().EntryOf(kInfantryAtk);
    EXPECT_EQ(Panel().EntryOf(kTrainingSpeed)->mWeightText->text(), "1.0");
    EXPECT_EQ(entry.mWeightText->text(), "0.9");
    engine::Input::Instance().SetPointerHeld(true);
    // No frame runs between moving the slider and reading the text, so the text has to follow the
    // slider at once: step 4 reads 0.4.
    entry.mSlider->setValue(4);
    EXPECT_EQ(entry.mWeightText->text(), "0.4") << "while the slider is still held";
    // The input object is shared, so the pointer is let go again before the test ends.
    engine::Input::Instance().SetPointerHeld(false);
}

TEST_F(FilterPanelTest, TheCrossRemovesAnEntryAsAWeightOfZeroDoes) {
    Tap(kTrainingSpeed);
    Tap(kInfantryAtk);
    Panel().ApplyFilter();
    ASSERT_NE(Slot(0).mSelectedItem, nullptr);
    ASSERT_TRUE(Panel().mEmptyHint->isHidden());
    // The pointer is used again after the click, so removing an entry has to hide its widget and
    // not delete it on the spot.
    FilterPropertyPrefab* entry = Panel().EntryOf(kInfantryAtk);
    QAbstractButton* cross = entry->Object()->findChild<QAbstractButton*>("FilterEntryRemove");
    ASSERT_NE(cross, nullptr);
    cross->click();
    EXPECT_EQ(ListedProperties(), std::vector<int>{kTrainingSpeed});
    EXPECT_TRUE(entry->Object()->isHidden());
    // The property's label is back on screen, so that it can be tapped into the list again.
    EXPECT_FALSE(Panel().LabelOf(kInfantryAtk)->Object()->isHidden());
    EXPECT_EQ(Slot(0).mSelectedItem, nullptr) << "re-ranked at once: no item has training speed";

    // Removing the last entry empties the list, which is when the hint hidden so far has to
    // appear.
    Panel()
        .EntryOf(kTrainingSpeed)
        ->Object()
        ->findChild<QAbstractButton*>("FilterEntryRemove")
        ->click();
    EXPECT_TRUE(ListedProperties().empty());
    EXPECT_FALSE(Panel().mEmptyHint->isHidden()) << "the empty list says what to do";
}

TEST_F(FilterPanelTest, TheSwitchesReRankTheWardrobe) {
    Filter(kInfantryAtk);
    QCheckBox toggle;
    toggle.setChecked(true);
    Panel().OnHideDonateItems(&toggle); // "show donate content" on
    // The box says show while the setting says hide, so a checked box has to arrive as false.
    EXPECT_FALSE(GuiFilterPanel::sHideDonateItems);
    // With donate content allowed, item 29 outranks item 28, which the same filter picks without
    // it.
    EXPECT_EQ(Slot(0).mSelectedItem->mId, 29);
    toggle.setChecked(false);
    // The same box, now unchecked, turns the jewel search off, and the sockets of the slot are
    // left without a jewel.
    Panel().OnSearchJewels(&toggle);
    EXPECT_EQ(Slot(0).mJewelSlots[0].mSelectedJewel, nullptr);
}

} // namespace
