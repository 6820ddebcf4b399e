// The slot page in the booted app: its lists and keys, saving and loading a planner, the load-all
// bundles applied in order with one recompute, save all, the frame's buttons, and a store that
// cannot be written.
#include "CaseName.h"
#include "SavesAppFixture.h"
#include "academy/research/GuiPageAcademy.h"
#include "gui/GuiToast.h"
#include "planner/wardrobe/GuiPageItemInfo.h"
#include "saves/PlannerCodes.h"

#include <QAbstractButton>
#include <QFile>
#include <QLocale>

namespace {

using table_cases::PrintTo;

// Works the slot page through its own handlers and judges the result by the visible rows, the page
// on show and the keys in the store or its file. A test opens a list with one of the SelectFor
// calls, takes a helper from Row, with a typed name when saving, and hands it to OnSave or OnLoad.
// Some tests first swap the registry for logging fakes, before the page opens over one of them;
// the fixture's destructor puts the app's registry back. The others use the built planners, with
// the wardrobe dressed through the filter panel.
constexpr int kInfantryAttack = 12;
constexpr int kGatheringSpeed = 4;

class SlotPageTest : public SavesAppTest {
protected:
    // The enum value is the index into the page's tabs, so the tabs have to stand in the order of
    // SavedPlanner.
    QAbstractButton* PlannerTab(SavedPlanner planner) const {
        return Page().mPlannerTabs[static_cast<std::size_t>(planner)];
    }
};

// One list and what must show in it: stored holds key=value lines for the store, rows holds what
// Rows must return, each a name plus its button. Empty rows also mean that the nothing-saved text
// must be visible.
struct ListCase {
    const char* name;
    QStringList stored;
    GuiPageSaveAll::SlotList list;
    QStringList rows;
};

class SlotPageListTest : public SavesAppTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SlotPageListTest, ShowsTheRowsOfItsList) {
    for (const QString& line : GetParam().stored) {
        // Splits at the first equals sign; section from 1 runs to the end of the line, so a name
        // may contain more of them. SW_Id_0=Siege becomes the key SW_Id_0 with the value Siege.
        Store().SetString(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    switch (GetParam().list) {
    case GuiPageSaveAll::SlotList::Save:
        Page().SelectForSave(&Wardrobe());
        break;
    case GuiPageSaveAll::SlotList::Load:
        Page().SelectForLoad(&Wardrobe());
        break;
    case GuiPageSaveAll::SlotList::SaveAll:
        Page().SelectForSaveAll(&Wardrobe());
        break;
    case GuiPageSaveAll::SlotList::LoadAll:
        Page().SelectForLoadAll(&Wardrobe());
        break;
    }
    EXPECT_EQ(Shown(), &Page());
    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_EQ(engine::IsShownInScene(Page().mNothingSaved), GetParam().rows.isEmpty());
}

// Ids 0 to 9 fill every slot the page offers a planner: the save list with these names must have
// no free row, so this count has to follow the page's slot count.
QStringList TenUsedSlots() {
    QStringList lines;
    for (int id = 0; id < 10; ++id) {
        lines << QStringLiteral("SW_Id_%1=slot %1").arg(id);
    }
    return lines;
}

QStringList TenRows(const char* button) {
    QStringList rows;
    for (int id = 0; id < 10; ++id) {
        rows << QStringLiteral("slot %1 [%2]").arg(id).arg(QString::fromLatin1(button));
    }
    return rows;
}

using List = GuiPageSaveAll::SlotList;
// A list runs from id 0 up to the first id without a name key, and a save list adds that id as its
// free row, named with the id plus one. With ids 0 and 1 stored the free one is id 2, whose name
// is "3. "; Rows puts its own space before the button, hence the two spaces in the expected text.
// With ids 0 and 2 the load list ends after Siege and the free slot is id 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, SlotPageListTest,
    ::testing::Values(
        ListCase{"FirstSaveOffersSlotOneOnly", {}, List::Save, {"1.  [save]"}},
        ListCase{"UsedSlotsToOverwriteAndOneFree",
                 {"SW_Id_0=Siege", "SW_Id_1=Gather"},
                 List::Save,
                 {"Siege [save]", "Gather [save]", "3.  [save]"}},
        ListCase{"TheLoadListHasTheUsedSlotsOnly",
                 {"SW_Id_0=Siege", "SW_Id_1=Gather"},
                 List::Load,
                 {"Siege [load]", "Gather [load]"}},
        ListCase{"EverySlotUsedLeavesNoFreeOne", TenUsedSlots(), List::Save, TenRows("save")},
        ListCase{"EverySlotUsedLoadsEveryOne", TenUsedSlots(), List::Load, TenRows("load")},
        ListCase{"AGapInTheNamesEndsTheList",
                 {"SW_Id_0=Siege", "SW_Id_2=Later"},
                 List::Load,
                 {"Siege [load]"}},
        ListCase{"AGapIsTheFreeSlot",
                 {"SW_Id_0=Siege", "SW_Id_2=Later"},
                 List::Save,
                 {"Siege [save]", "2.  [save]"}},
        ListCase{"AnotherPlannersSlotsAreNotTheWardrobes",
                 {"SH_Id_0=Heroes", "Save_0=All"},
                 List::Load,
                 {}},
        ListCase{"TheBundlesUnderSave",
                 {"Save_0=Whole", "Save_1=Other", "SW_Id_0=Siege"},
                 List::LoadAll,
                 {"Whole [load]", "Other [load]"}},
        ListCase{"SaveAllOffersOneFreeBundle",
                 {"Save_0=Whole"},
                 List::SaveAll,
                 {"Whole [save]", "2.  [save]"}}),
    CaseName());

TEST_F(SlotPageTest, TheFirstSaveStoresTheWardrobesNameAndCodeAndGoesBack) {
    Dress(kInfantryAttack);
    const QString code = WardrobeCode();
    Page().SelectForSave(&Wardrobe());
    Page().OnSave(Row(0, QStringLiteral("1. Attack")));
    EXPECT_EQ(Shown(), &Wardrobe());
    // The file's text is read and not the store, which could also hold keys that have not reached
    // the disk. The matches need the name and the code to stand in the file unquoted and
    // unescaped.
    const QString file = mApp.SettingsFileText();
    EXPECT_TRUE(file.contains(QStringLiteral("SW_Id_0=1. Attack"))) << "written out at once";
    EXPECT_TRUE(file.contains(QStringLiteral("SW_0=") + code));
}

TEST_F(SlotPageTest, LoadingASlotAppliesItsCodeToThePlanner) {
    Dress(kInfantryAttack);
    const QString attack = WardrobeCode();
    Page().SelectForSave(&Wardrobe());
    Page().OnSave(Row(0, QStringLiteral("Attack")));
    Dress(kGatheringSpeed);
    // Without two different codes the load below would pass even if it applied nothing.
    ASSERT_NE(WardrobeCode(), attack);

    Page().SelectForLoad(&Wardrobe());
    Page().OnLoad(Row(0));
    EXPECT_EQ(Shown(), &Wardrobe());
    EXPECT_EQ(WardrobeCode(), attack);
}

TEST_F(SlotPageTest, APageWithoutSaveSlotsNeverOpensThePlannerLists) {
    Wardrobe().OnItemTypeSelected(Wardrobe().mItemTypes[0]);
    GuiPage* itemPage = Shown();
    // Both calls have to return without changing the page, because the item page is no planner
    // whose slots could be listed.
    Page().SelectForSave(itemPage);
    Page().SelectForLoad(itemPage);
    EXPECT_EQ(Shown(), itemPage);
    Page().SelectForLoadAll(itemPage);
    EXPECT_EQ(Shown(), &Page()) << "the bundles open over any page";
}

TEST_F(SlotPageTest, ThePageHasTheSameTabsWhereverItOpens) {
    Store().SetString(QStringLiteral("SH_Id_0"), QStringLiteral("team"));
    Wardrobe().OnItemTypeSelected(Wardrobe().mItemTypes[0]);
    GuiPage* itemPage = Shown();
    std::vector<QStringList> tabs;
    for (GuiPage* over : {static_cast<GuiPage*>(&Wardrobe()), itemPage,
                          static_cast<GuiPage*>(GuiPageAcademy::Instance)}) {
        Page().SelectForLoadAll(over);
        QStringList shown;
        for (QAbstractButton* tab : Page().mScopeTabs->findChildren<QAbstractButton*>()) {
            if (engine::IsShownInScene(tab)) {
                shown << tab->text();
            }
        }
        tabs.push_back(shown);
        Page().SelectPrevPage();
    }
    EXPECT_EQ(tabs[0].size(), 6) << "each of the five planners, and all of them";
    EXPECT_EQ(tabs[1], tabs[0]) << "from a detail page";
    EXPECT_EQ(tabs[2], tabs[0]) << "from the academy";

    Page().SelectForLoadAll(itemPage);
    // Picking a planner's tab leaves the bundles but keeps the load direction, so the SH_ slot
    // appears with a load button although the page beneath is an item page.
    Page().OnPlannerTab(SavedPlanner::Heroes);
    EXPECT_EQ(Rows(), QStringList{"team [load]"}) << "any planner's slots, from any page";
    EXPECT_TRUE(PlannerTab(SavedPlanner::Heroes)->isChecked());
    EXPECT_FALSE(Page().mAllTab->isChecked());
}

TEST_F(SlotPageTest, ASaveIsToldInANoticeAndTheSlotShowsWhenItWasSaved) {
    Page().SelectForSave(&Wardrobe());
    Page().OnSave(Row(0, QStringLiteral("Attack")));
    EXPECT_EQ(Shown(), &Wardrobe()) << "no message box to close";
    ASSERT_TRUE(GuiToast::Instance->IsShown());
    EXPECT_EQ(GuiToast::Instance->Text(),
              LocalizeManager::GetText(SavesTexts::SavedToSlot, QStringLiteral("Attack")));
    mApp.AdvanceMs(GuiToast::kShownMs);
    EXPECT_FALSE(GuiToast::Instance->IsShown()) << "it goes by itself";

    Page().SelectForLoad(&Wardrobe());
    const QLabel* savedAt = Row(0)->mSavedAt;
    ASSERT_TRUE(engine::IsShownInScene(savedAt));
    // The expected time is read after the toast's time has passed. The short format leaves out
    // seconds, so the text equals the saved one as long as both moments fall in the same minute.
    // The zone is that of the app's clock, not the machine's.
    const QDateTime local = mApp.Clock().NowUtc().toTimeZone(mApp.Clock().TimeZone());
    EXPECT_EQ(savedAt->text(),
              LocalizeManager::GetText(SavesTexts::SavedAt,
                                       QLocale().toString(local, QLocale::ShortFormat)));
}

TEST_F(SlotPageTest, ASlotIsRenamedAndDeletedAndTheLaterOnesMoveUp) {
    for (const char* name : {"first", "second", "third"}) {
        Page().SelectForSave(&Wardrobe());
        // The free slot is the last visible row, so each round fills a new slot: one row gives
        // index 0, two give 1 and three give 2. Row indexes the page's helpers, which fits because
        // the shown rows start at the first helper.
        Page().OnSave(Row(static_cast<int>(Rows().size()) - 1, QString::fromLatin1(name)));
        mApp.AdvanceMs(60000);
    }
    const QString secondCode = Store().GetString(QStringLiteral("SW_1")).value_or(QString());
    const QString secondTime = Store().GetString(QStringLiteral("SW_Time_1")).value_or(QString());

    Page().SelectForLoad(&Wardrobe());
    Page().OnRename(Row(2, QStringLiteral("last")));
    EXPECT_EQ(Store().GetString(QStringLiteral("SW_Id_2")), QStringLiteral("last"));
    EXPECT_EQ(Rows(), (QStringList{"first [load]", "second [load]", "last [load]"}));

    // OnDelete just opens the question, and the slot goes when the dialog's Ok runs. After the
    // cancelled round it therefore has to be called again.
    Page().OnDelete(Row(0));
    ASSERT_TRUE(GuiPageOkCancel::Need()->mIsSelected) << "it asks first";
    GuiPageOkCancel::Need()->Cancel();
    EXPECT_EQ(Rows().size(), 3) << "cancelled: nothing deleted";
    Page().OnDelete(Row(0));
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Shown(), &Page());
    EXPECT_EQ(Rows(), (QStringList{"second [load]", "last [load]"}));
    EXPECT_EQ(Store().GetString(QStringLiteral("SW_0")), secondCode);
    EXPECT_EQ(Store().GetString(QStringLiteral("SW_Time_0")), secondTime);
    // The slot at id 2 has moved to id 1, so its old name key must go, or the list would show
    // "last" twice.
    EXPECT_FALSE(Store().HasKey(QStringLiteral("SW_Id_2")));
    EXPECT_TRUE(mApp.SettingsFileText().contains(QStringLiteral("SW_Id_0=second")))
        << "written out at once";
}

TEST_F(SlotPageTest, SavingOnOnePlannerNeverTouchesAnothersKeys) {
    StandInForEveryPlanner();
    FakePlanner& heroes = Fake("SH_");
    // Sets the state and not mCodeString, which the fake fills in RecalcProperties. SH_0 can
    // therefore hold "team" only if a recompute runs between here and the save.
    heroes.mState = QStringLiteral("team");
    Store().SetString(QStringLiteral("SW_Id_0"), QStringLiteral("gear"));
    Store().SetString(QStringLiteral("SW_0"), QStringLiteral("FF:FF:FF:FF:FF:FF"));

    Page().SelectForSave(&heroes);
    EXPECT_EQ(Rows(), QStringList{"1.  [save]"}) << "slot 0 of the heroes is free";
    Page().OnSave(Row(0, QStringLiteral("Heroes")));
    EXPECT_EQ(Store().GetString(QStringLiteral("SH_Id_0")), QStringLiteral("Heroes"));
    EXPECT_EQ(Store().GetString(QStringLiteral("SH_0")), QStringLiteral("team"));
    EXPECT_EQ(Store().GetString(QStringLiteral("SW_Id_0")), QStringLiteral("gear"));
    EXPECT_EQ(Store().GetString(QStringLiteral("SW_0")), QStringLiteral("FF:FF:FF:FF:FF:FF"));
}

TEST_F(SlotPageTest, ABundleIsAppliedInLoadAllOrderWithOneRecompute) {
    StandInForEveryPlanner();
    for (const char* key : {"Save_0", "Save_1"}) {
        Store().SetString(QString::fromLatin1(key), QString::fromLatin1(key));
    }
    for (const char* planner : {"W", "T", "H", "A", "F"}) {
        // Codes exist for bundle 1 alone, so loading bundle 0 by mistake would log five empty
        // codes.
        Store().SetString(QStringLiteral("Save_%1_1").arg(planner),
                          QStringLiteral("code-%1").arg(planner));
    }
    Page().SelectForLoadAll(&Fake("SW_"));
    ASSERT_EQ(Rows(), (QStringList{"Save_0 [load]", "Save_1 [load]"}));
    std::vector<int> recomputes;
    for (const auto& fake : mFakes) {
        recomputes.push_back(fake->mRecomputes);
    }

    Page().OnLoad(Row(1));
    EXPECT_EQ(mApplied,
              (QStringList{"SW_code-W", "ST_code-T", "SH_code-H", "SA_code-A", "SF_code-F"}));
    for (std::size_t k = 0; k < mFakes.size(); ++k) {
        // Each fake asks for a recompute inside CodeApply, so five codes ask five times. The count
        // rises by one only if those requests are held back until the last code is in, and that
        // single recompute must reach every planner.
        EXPECT_EQ(mFakes[k]->mRecomputes, recomputes[k] + 1) << "one recompute for the bundle";
    }
    EXPECT_EQ(Shown(), &Fake("SW_"));
}

TEST_F(SlotPageTest, ABundleMissingAPlannersCodeAppliesAnEmptyOne) {
    StandInForEveryPlanner();
    // The team gives the empty code something to clear; skipping planners without a key in the
    // bundle would leave it in place.
    Fake("SH_").mState = QStringLiteral("team");
    Store().SetString(QStringLiteral("Save_0"), QStringLiteral("only gear"));
    Store().SetString(QStringLiteral("Save_W_0"), QStringLiteral("gear"));
    Page().SelectForLoadAll(&Fake("SW_"));
    Page().OnLoad(Row(0));
    EXPECT_EQ(mApplied, (QStringList{"SW_gear", "ST_", "SH_", "SA_", "SF_"}));
    EXPECT_EQ(Fake("SH_").mState, QString());
}

TEST_F(SlotPageTest, SaveAllThenLoadAllBringsBackEveryPlannerExactly) {
    StandInForEveryPlanner();
    for (const auto& fake : mFakes) {
        fake->mState = QStringLiteral("state of ") + fake->GetSaveLoadPrefix();
    }
    Page().SelectForSave(&Fake("SW_"));
    Page().OnScopeTab(true);
    ASSERT_EQ(Rows(), QStringList{"1.  [save]"});
    Page().OnSave(Row(0, QStringLiteral("Everything")));
    EXPECT_EQ(Store().GetString(QStringLiteral("Save_0")), QStringLiteral("Everything"));

    for (const auto& fake : mFakes) {
        fake->CodeApply(QStringLiteral("bad"));
    }
    Page().SelectForLoadAll(&Fake("SW_"));
    Page().OnLoad(Row(0));
    for (const auto& fake : mFakes) {
        // The fake refills mCodeString from its state on a recompute, so this needs both the right
        // code and a recompute after it.
        EXPECT_EQ(fake->mCodeString, QStringLiteral("state of ") + fake->GetSaveLoadPrefix());
    }
}

TEST_F(SlotPageTest, SaveAllThenLoadAllBringsBackTheBuiltPlannersExactly) {
    Dress(kInfantryAttack);
    PageRegistry& registry = mApp.GetScene().Registry();
    for (GuiPageWithFilter* planner : registry.Planners()) {
        planner->ApplyFilter();
    }
    const BuildCodes before = PlannerCodes::CurrentAll(registry);
    ASSERT_NE(CodeOf(before, SavedPlanner::Wardrobe), QStringLiteral("FF:FF:FF:FF:FF:FF"));
    Page().SelectForSaveAll(&Wardrobe());
    Page().OnSave(Row(0, QStringLiteral("Everything")));

    for (GuiPageWithFilter* planner : registry.Planners()) {
        // Takes each planner off its saved build with an empty code, so that the final match has
        // to come from the load.
        planner->CodeApply(QString());
    }
    Page().SelectForLoadAll(&Wardrobe());
    Page().OnLoad(Row(0));
    EXPECT_EQ(PlannerCodes::CurrentAll(registry), before);
}

TEST_F(SlotPageTest, AfterAGapASaveWritesTheMissingSlotAgain) {
    for (int id = 0; id < 3; ++id) {
        Store().SetString(QStringLiteral("SW_Id_%1").arg(id), QStringLiteral("slot %1").arg(id));
    }
    Store().DeleteKey(QStringLiteral("SW_Id_1"));
    Page().SelectForSave(&Wardrobe());
    ASSERT_EQ(Rows(), (QStringList{"slot 0 [save]", "2.  [save]"}));
    // Row 1 is the free slot, so this writes SW_Id_1. With the gap closed the list reaches id 2
    // again, and slot 2 comes back without being saved anew.
    Page().OnSave(Row(1, QStringLiteral("again")));
    Page().SelectForLoad(&Wardrobe());
    EXPECT_EQ(Rows(), (QStringList{"slot 0 [load]", "again [load]", "slot 2 [load]"}));
}

TEST_F(SlotPageTest, ANameIsShownAsTyped) {
    const QString typed = QStringLiteral("0A@4.3:FF\tKorvana build=1; \"x\"");
    Page().SelectForSave(&Wardrobe());
    Page().OnSave(Row(0, typed));
    Page().SelectForLoad(&Wardrobe());
    EXPECT_EQ(Rows(), QStringList{typed + " [load]"});
}

TEST_F(SlotPageTest, TheTabsSwitchTheListOverTheSamePlanner) {
    Store().SetString(QStringLiteral("SW_Id_0"), QStringLiteral("gear"));
    Store().SetString(QStringLiteral("Save_0"), QStringLiteral("whole"));
    Page().SelectForSave(&Wardrobe());
    // Direction and scope are separate switches: true means save for the first and bundles for the
    // second. Each call changes one and keeps the other, so both scopes are seen in both
    // directions.
    Page().OnDirectionTab(false);
    EXPECT_EQ(Rows(), QStringList{"gear [load]"});
    Page().OnScopeTab(true);
    EXPECT_EQ(Rows(), QStringList{"whole [load]"});
    Page().OnDirectionTab(true);
    EXPECT_EQ(Rows(), (QStringList{"whole [save]", "2.  [save]"}));
    Page().OnScopeTab(false);
    EXPECT_EQ(Rows(), (QStringList{"gear [save]", "2.  [save]"})) << "back to the wardrobe's";
    EXPECT_TRUE(PlannerTab(SavedPlanner::Wardrobe)->isChecked());
    Page().SelectPrevPage();
    EXPECT_EQ(Shown(), &Wardrobe());
}

TEST_F(SlotPageTest, TheFramesButtonsOpenTheSlotPageOverAPlannerOnly) {
    QWidget* frame = mApp.GetScene().Frame().mFrame;
    // Both boxes are found by object name and their buttons by position, save first and load
    // second. Renaming a box or reordering its buttons has to be followed here.
    for (const char* box : {"SaveLoadPanel", "RailSaveLoad"}) {
        const auto buttons =
            frame->findChild<QWidget*>(QString::fromLatin1(box))->findChildren<QAbstractButton*>();
        ASSERT_EQ(buttons.size(), 2) << box;
        buttons[0]->click();
        EXPECT_EQ(Shown(), &Page()) << box;
        EXPECT_TRUE(Page().mIsSave);
        Page().SelectPrevPage();
        buttons[1]->click();
        EXPECT_EQ(Shown(), &Page()) << box;
        EXPECT_FALSE(Page().mIsSave);
        Page().SelectPrevPage();
    }
    Wardrobe().OnItemTypeSelected(Wardrobe().mItemTypes[0]);
    EXPECT_FALSE(engine::IsShownInScene(mApp.Window().mSaveLoadPanel));
    Korvana::Instance->OnSave();
    EXPECT_EQ(Shown(), GuiPageItemInfo::Need());
}

TEST_F(SlotPageTest, AStoreThatCannotBeWrittenSaysSoAndKeepsTheSlot) {
    QFile blocker(mApp.SettingsPath() + QStringLiteral(".blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path uses a plain file as a folder, so the settings file cannot be created. Open
    // replaces the store, which is why it comes before the list is opened.
    engine::Settings::Open(blocker.fileName() + QStringLiteral("/settings.ini"));
    Page().SelectForSave(&Wardrobe());
    Page().OnSave(Row(0, QStringLiteral("kept")));
    EXPECT_TRUE(Says(SavesTexts::CannotWrite));
    GuiPageOkCancel::Need()->Ok();
    EXPECT_EQ(Shown(), &Page()) << "the slot page stays, to try again";
    Page().OnDirectionTab(false);
    // The failed write leaves the name in the store's memory, so the load list still finds it.
    EXPECT_EQ(Rows(), QStringList{"kept [load]"});
}

} // namespace
