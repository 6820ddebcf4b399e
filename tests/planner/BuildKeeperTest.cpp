// The player's build across runs: what a player made (the wardrobe with its locks, the filter list
// with its weights, the switches) is there again at the next start, whether the app ended by
// its own exits, by the no-connection dialog or without warning.
#include "planner/BuildKeeper.h"

#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "planner/wardrobe/model/ItemType.h"

#include <QAbstractButton>
#include <QSlider>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Boots the whole app headless, changes the build through the panel, switches and pages a player
// uses, then boots again on the settings text the first run left behind. Look copies what is shown
// into a Seen, and comparing two of these decides whether the build survived. Start replaces the
// running app, and Restart feeds the old app's store to the new one. The filter switches and the
// global quality are statics that outlive an app, so the fixture's destructor puts them back for
// later tests.
constexpr int kInfantryAtk = 12;
constexpr int kArmyAtk = 27;
constexpr int kTrainingSpeed = 9;

/// What a player sees of their build.
struct Seen {
    QString mCode;
    // Property type and weight in the panel's order, so entries that come back reordered count as
    // a difference too.
    std::vector<std::pair<int, float>> mFilter;
    std::array<bool, 5> mSwitchesShown{};
    // One "type=text" string for each visible row of the totals.
    QStringList mTotals;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints readable text
// instead of raw bytes.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << seen.mCode.toStdString() << ", " << seen.mFilter.size() << " entries, totals "
         << seen.mTotals.join(u' ').toStdString();
}

// Reads through the live singletons, so an app must be running. The result holds copies only,
// which is why a Seen taken before Restart can still be compared after it.
Seen Look() {
    Seen seen;
    seen.mCode = GuiPageWardrobe::Instance->mCodeString;
    for (const FilterPropertyPrefab* entry : GuiFilterPanel::sFilter) {
        seen.mFilter.emplace_back(entry->mType, entry->mImportance);
    }
    for (std::size_t k = 0; k < seen.mSwitchesShown.size(); ++k) {
        seen.mSwitchesShown[k] = GuiFilterPanel::Instance->mSwitchToggles[k]->isChecked();
    }
    for (const ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
        // An entry of the table may be null, and a hidden row is not something the player sees.
        if (row && !row->Object()->isHidden()) {
            seen.mTotals << QString::number(row->mType) + '=' + row->mValueText->text();
        }
    }
    return seen;
}

class BuildKeeperTest : public ::testing::Test {
protected:
    BuildKeeperTest() { Start({}); }
    ~BuildKeeperTest() override {
        // The app goes first, so no live page is left showing the values that are put back below.
        mApp.reset();
        GuiFilterPanel::sCommonParams = true;
        GuiFilterPanel::sSearchJewels = true;
        GuiFilterPanel::sHideDonateItems = true;
        GuiFilterPanel::sArmyProperties = true;
        GuiFilterPanel::sHideItemsWithoutAllProperties = true;
        GuiPageWardrobe::sGlobalQuality = 4;
    }

    void Start(const QStringList& settingsLines) {
        // Assigning the new app alone would build it while the old one still exists, and both
        // would claim the same Instance pointers.
        mApp.reset();
        HeadlessAppOptions options;
        options.mSettingsLines = settingsLines;
        mApp = std::make_unique<HeadlessApp>(options);
        Korvana::Instance->ProcessInput(true, 0);
    }
    /// Starts again on what the last run left in its settings store.
    void Restart() {
        // The text has to be taken before Start, which destroys the old app. The section heading
        // is dropped because Start is given bare key=value lines.
        QStringList lines = mApp->SettingsFileText().split(u'\n', Qt::SkipEmptyParts);
        lines.removeAll(QStringLiteral("[General]"));
        Start(lines);
    }
    /// The player's changes: a filter with a re-weighted entry, two switches, a locked slot.
    static void MakeABuild() {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        for (int property : {kInfantryAtk, kArmyAtk, kTrainingSpeed}) {
            panel.AddFilterProperty(panel.LabelOf(property));
        }
        // One frame runs with the pointer held and one after its release, so code that polls the
        // pointer sees both the drag and its end.
        engine::Input::Instance().SetPointerHeld(true);
        panel.EntryOf(kTrainingSpeed)->mSlider->setValue(10);
        engine::FrameLoop::Instance().Frame();
        engine::Input::Instance().SetPointerHeld(false);
        engine::FrameLoop::Instance().Frame();
        panel.mSwitchToggles[2]->click(); // show donate content
        panel.mSwitchToggles[3]->click(); // army-wide bonuses off
        GuiPageWardrobe::Instance->mItemTypes[0]->OnLocked(true);
        // Of the three entries added, army attack and training speed remain.
        panel.RemoveFilterProperty(panel.EntryOf(kInfantryAtk));
        panel.ApplyFilter();
    }
    /// Time passes until a change has rested long enough to be written.
    void LetItRest() {
        // Three settling times pass in separate steps, so a change is well past its rest when this
        // returns.
        for (int k = 0; k < 3; ++k) {
            mApp->AdvanceMs(BuildKeeper::kSettleMs);
        }
    }

    std::unique_ptr<HeadlessApp> mApp;
};

TEST_F(BuildKeeperTest, ARestartBringsBackTheCodesTheFilterAndTheSwitches) {
    MakeABuild();
    const Seen made = Look();
    // Without these two checks a build that never changed would equal itself after the restart,
    // and the comparison would show nothing.
    ASSERT_NE(made.mCode, QStringLiteral("FF:FF:FF:FF:FF:FF"));
    ASSERT_EQ(made.mFilter.size(), 2u);
    LetItRest();
    Restart();
    EXPECT_EQ(Look(), made);
    // Look reads the toggles; these read the statics behind them.
    EXPECT_FALSE(GuiFilterPanel::sHideDonateItems);
    EXPECT_FALSE(GuiFilterPanel::sArmyProperties);
    EXPECT_TRUE(GuiPageWardrobe::Instance->mItemTypes[0]->mLocked) << "the code keeps the lock";
    EXPECT_TRUE(GuiFilterPanel::Instance->mEmptyHint->isHidden());
}

TEST_F(BuildKeeperTest, AChangeIsWrittenOnceItHasRested) {
    const QString key = BuildKeeper::CodeKey(QStringLiteral("SW_"));
    // Anything the first start itself has to write gets written first, so `empty` is a settled
    // value.
    LetItRest();
    const QString empty = engine::Settings::Instance().GetString(key).value_or(QString());
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    panel.AddFilterProperty(panel.LabelOf(kInfantryAtk));
    mApp->AdvanceMs(1);
    EXPECT_EQ(engine::Settings::Instance().GetString(key).value_or(QString()), empty)
        << "not at once";
    LetItRest();
    // An optional equals a string only when it holds one, so a missing key fails here as well.
    EXPECT_EQ(engine::Settings::Instance().GetString(key), GuiPageWardrobe::Instance->mCodeString);
    EXPECT_TRUE(mApp->SettingsFileText().contains(key)) << "on disk, ready for a crash";
}

TEST_F(BuildKeeperTest, TheNoConnectionDialogsExitKeepsAChangeMadeJustBefore) {
    MakeABuild();
    const Seen made = Look();
    // There is no LetItRest before this: the change is still waiting, and only a write on the way
    // out can save it.
    Korvana::Instance->OnNoConnection();
    ASSERT_EQ(mApp->Window().mCurPage, GuiPageOkCancel::Need());
    GuiPageOkCancel::Need()->Ok();
    // The test carries on after Ok, so quitting is counted here and does not end the process.
    EXPECT_EQ(mApp->mQuitCount, 1);
    Restart();
    EXPECT_EQ(Look(), made);
}

TEST_F(BuildKeeperTest, WhatDoesNotReadIsLeftAsOnAFirstStart) {
    // Of the six filter entries, 12:1.0 and 27:0.5 survive. The entries 97:1, banana and 9:7 are
    // dropped, and the second 12 does not replace the first one's weight of 1.0.
    Start({BuildKeeper::CodeKey(QStringLiteral("SW_")) + QStringLiteral("=not a code"),
           BuildKeeper::sFilterKey + QStringLiteral("=\"12:1.0,97:1,banana,27:0.5,12:0.3,9:7\""),
           BuildKeeper::SwitchKeys()[0] + QStringLiteral("=sometimes")});
    EXPECT_EQ(GuiPageWardrobe::Instance->mCodeString, QStringLiteral("FF:FF:FF:FF:FF:FF"));
    const Seen seen = Look();
    EXPECT_EQ(seen.mFilter,
              (std::vector<std::pair<int, float>>{{kInfantryAtk, 1.0f}, {kArmyAtk, 0.5f}}));
    EXPECT_TRUE(GuiFilterPanel::sCommonParams);
}

TEST_F(BuildKeeperTest, TheListOfAllBonusesMadeAtThePanelsFirstShowLeavesOutTheKeptFilter) {
    Start({BuildKeeper::sFilterKey + QStringLiteral("=\"12:1.0,27:0.5\"")});
    // On screen, as in the app: a widget made under a shown one stays hidden until shown.
    mApp->GetScene().Root()->show();
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    panel.Show(false);
    for (const int listed : {kInfantryAtk, kArmyAtk}) {
        EXPECT_TRUE(panel.LabelOf(listed)->Object()->isHidden()) << listed;
    }
    // isVisibleTo asks whether the label would show if the panel did, so the state of the panel's
    // own parents does not matter.
    EXPECT_TRUE(panel.LabelOf(kTrainingSpeed)->Object()->isVisibleTo(panel.mObject));
}

} // namespace
