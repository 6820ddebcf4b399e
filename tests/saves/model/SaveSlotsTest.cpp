// The slot lists and their keys in a real settings file, reopened as the next start would.
#include "saves/model/SaveSlots.h"

#include "CaseName.h"
#include "SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using table_cases::PrintTo;

// Tests the slot model without the app, on a settings file in the fixture's own folder. The
// fixture opens the store on construction; a test then fills it with raw keys through Store or by
// saving through SaveSlots, and compares lists flattened to text by Shown. Reopen between writing
// and reading makes the values come from the file. A planner's slot keeps its name under prefix,
// Id_ and number and its code under prefix and number, while a bundle has one name key and a code
// key for each planner.
constexpr int kSlotCount = 4;
// The prefix carries its own underscore: SW_ with Id_0 gives the name key SW_Id_0.
const QString kWardrobe = QStringLiteral("SW_");
const QString kHeroes = QStringLiteral("SH_");

/// The rows of a list as "id:name" with a "*" for the free one.
QStringList Shown(const std::vector<SaveSlots::Row>& rows) {
    QStringList shown;
    for (const SaveSlots::Row& row : rows) {
        // The name and the star go in through one arg call, which fills both markers in a single
        // pass. Chained calls would also replace a marker typed inside the name.
        shown << QStringLiteral("%1:%2%3").arg(row.mId).arg(row.mName, row.mIsFree ? "*" : "");
    }
    return shown;
}

class SaveSlotsTest : public ::testing::Test {
protected:
    SaveSlotsTest() { Reopen(); }
    /// The store as the next start of the app reads it.
    engine::Settings& Reopen() {
        engine::Settings::Open(mDirectory.filePath("settings.ini"));
        return engine::Settings::Instance();
    }
    // Built anew for each call, so after Reopen or another Open it works on the current store.
    SaveSlots Slots() { return SaveSlots(engine::Settings::Instance(), kSlotCount); }
    /// Stores `lines` ("key=value") as the store's only content.
    void Store(const QStringList& lines) {
        // Keys are added and none removed, so the lines are the whole content only while the
        // folder starts out empty.
        engine::Settings& store = engine::Settings::Instance();
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            store.SetString(line.left(equals), line.mid(equals + 1));
        }
    }

    SettingsFolder mDirectory;
};

struct ListCase {
    const char* name;
    QStringList stored;
    QStringList forSave;
    QStringList forLoad;
};

class SlotListTest : public SaveSlotsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SlotListTest, SaveListsOfferOneFreeSlotAndLoadListsTheUsedOnes) {
    Store(GetParam().stored);
    EXPECT_EQ(Shown(Slots().ForSave(kWardrobe)), GetParam().forSave);
    EXPECT_EQ(Shown(Slots().ForLoad(kWardrobe)), GetParam().forLoad);
}

// A name key makes a slot, even with an empty value, while a code alone does not. The walk stops
// at the first missing name: with ids 0 and 2 named, id 1 is the free row "1:2. *" and id 2 is not
// listed. With four slots, names at ids 0 to 3 leave no free row.
INSTANTIATE_TEST_SUITE_P(
    Lists, SlotListTest,
    ::testing::Values(ListCase{"EmptyStoreOffersSlotZeroAsOne", {}, {"0:1. *"}, {}},
                      ListCase{"TwoUsedAndTheThirdFree",
                               {"SW_Id_0=Attack", "SW_0=c0", "SW_Id_1=Gather", "SW_1=c1"},
                               {"0:Attack", "1:Gather", "2:3. *"},
                               {"0:Attack", "1:Gather"}},
                      ListCase{"EverySlotUsedOffersNoFreeOne",
                               {"SW_Id_0=a", "SW_Id_1=b", "SW_Id_2=c", "SW_Id_3=d"},
                               {"0:a", "1:b", "2:c", "3:d"},
                               {"0:a", "1:b", "2:c", "3:d"}},
                      ListCase{"AGapInTheNamesEndsTheLists",
                               {"SW_Id_0=a", "SW_0=c0", "SW_2=c2", "SW_Id_2=c"},
                               {"0:a", "1:2. *"},
                               {"0:a"}},
                      ListCase{"ACodeWithoutItsNameIsNoSlot", {"SW_0=c0"}, {"0:1. *"}, {}},
                      ListCase{"AnEmptyNameIsAUsedSlot", {"SW_Id_0="}, {"0:", "1:2. *"}, {"0:"}},
                      ListCase{"OtherPlannersSlotsAreNotTheWardrobes",
                               {"SH_Id_0=hero", "Save_0=all"},
                               {"0:1. *"},
                               {}}),
    CaseName());

TEST_F(SaveSlotsTest, ASaveStoresNameAndCodeUnderThePlannersPrefixAndWritesThemOut) {
    EXPECT_TRUE(Slots().Save(kWardrobe, 0, QStringLiteral("1. "), QStringLiteral("FF:FF")));
    // Save's true result is checked against the file itself: the name must come back with its
    // trailing space.
    engine::Settings& next = Reopen();
    EXPECT_EQ(next.GetString("SW_Id_0"), QStringLiteral("1. "));
    EXPECT_EQ(next.GetString("SW_0"), QStringLiteral("FF:FF"));
    EXPECT_EQ(Slots().Code(kWardrobe, 0), QStringLiteral("FF:FF"));
}

TEST_F(SaveSlotsTest, PlannersKeepTheirOwnSlotsUnderOneNumber) {
    Slots().Save(kWardrobe, 0, QStringLiteral("gear"), QStringLiteral("w"));
    Slots().Save(kHeroes, 0, QStringLiteral("team"), QStringLiteral("h"));
    Reopen();
    EXPECT_EQ(Shown(Slots().ForLoad(kWardrobe)), QStringList{"0:gear"});
    EXPECT_EQ(Slots().Code(kWardrobe, 0), QStringLiteral("w"));
    EXPECT_EQ(Slots().Code(kHeroes, 0), QStringLiteral("h"));
}

TEST_F(SaveSlotsTest, AMissingCodeReadsAsEmpty) {
    Store({"SW_Id_0=a"});
    EXPECT_EQ(Slots().Code(kWardrobe, 0), QString());
    EXPECT_EQ(Slots().Code(kWardrobe, 3), QString());
}

TEST_F(SaveSlotsTest, ABundleKeepsEveryPlannersCodeUnderItsKey) {
    BuildCodes codes;
    CodeOf(codes, SavedPlanner::Wardrobe) = QStringLiteral("w");
    CodeOf(codes, SavedPlanner::Talents) = QStringLiteral("t");
    CodeOf(codes, SavedPlanner::Heroes) = QStringLiteral("h");
    CodeOf(codes, SavedPlanner::Academy) = QStringLiteral("a");
    // An empty code is still a set one and has to be written as an empty key. A planner left unset
    // is different: its stored key is not touched.
    CodeOf(codes, SavedPlanner::Familiars) = QString();
    EXPECT_TRUE(Slots().SaveBundle(1, QStringLiteral("all"), codes));
    engine::Settings& next = Reopen();
    EXPECT_EQ(next.GetString("Save_1"), QStringLiteral("all"));
    EXPECT_EQ(next.GetString("Save_W_1"), QStringLiteral("w"));
    EXPECT_EQ(next.GetString("Save_T_1"), QStringLiteral("t"));
    EXPECT_EQ(next.GetString("Save_H_1"), QStringLiteral("h"));
    EXPECT_EQ(next.GetString("Save_A_1"), QStringLiteral("a"));
    EXPECT_EQ(next.GetString("Save_F_1"), QString());
    EXPECT_EQ(Slots().Bundle(1), codes);
}

TEST_F(SaveSlotsTest, BundleListsFollowTheSameRulesUnderTheirOwnKeys) {
    Store({"Save_0=first", "Save_1=second", "SW_Id_0=gear"});
    EXPECT_EQ(Shown(Slots().ForLoadAll()), (QStringList{"0:first", "1:second"}));
    EXPECT_EQ(Shown(Slots().ForSaveAll()), (QStringList{"0:first", "1:second", "2:3. *"}));
}

TEST_F(SaveSlotsTest, ABundleMissingAPlannersKeyGivesItAnEmptyCode) {
    Store({"Save_0=old", "Save_W_0=w"});
    const BuildCodes codes = Slots().Bundle(0);
    EXPECT_EQ(CodeOf(codes, SavedPlanner::Wardrobe), QStringLiteral("w"));
    for (SavedPlanner other : {SavedPlanner::Talents, SavedPlanner::Heroes, SavedPlanner::Academy,
                               SavedPlanner::Familiars}) {
        // The missing keys must read as set but empty codes, not as unset ones.
        EXPECT_EQ(CodeOf(codes, other), QString());
    }
}

TEST_F(SaveSlotsTest, APlannerWithoutACodeKeepsWhatTheBundleHeld) {
    Store({"Save_0=old", "Save_W_0=w0", "Save_H_0=h0"});
    BuildCodes codes;
    CodeOf(codes, SavedPlanner::Wardrobe) = QStringLiteral("w1");
    // Just the wardrobe has a code here, so Save_W_0 changes from w0 to w1 while Save_H_0 stays
    // h0.
    Slots().SaveBundle(0, QStringLiteral("new"), codes);
    EXPECT_EQ(CodeOf(Slots().Bundle(0), SavedPlanner::Wardrobe), QStringLiteral("w1"));
    EXPECT_EQ(CodeOf(Slots().Bundle(0), SavedPlanner::Heroes), QStringLiteral("h0"));
}

struct NameCase {
    const char* name;
    QString text;
};

class SlotNameTest : public SaveSlotsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SlotNameTest, ANameIsStoredAndShownAsTypedAndLeavesTheOtherSlotsAlone) {
    Slots().Save(kWardrobe, 0, QStringLiteral("before"), QStringLiteral("c0"));
    // The name under test sits between two plain slots, so damage it did to the file before or
    // after its own entry would show.
    Slots().Save(kWardrobe, 1, GetParam().text, QStringLiteral("c1"));
    Slots().Save(kWardrobe, 2, QStringLiteral("after"), QStringLiteral("c2"));
    Reopen();
    EXPECT_EQ(Shown(Slots().ForLoad(kWardrobe)),
              (QStringList{"0:before", QStringLiteral("1:") + GetParam().text, "2:after"}));
    EXPECT_EQ(Slots().Code(kWardrobe, 0), QStringLiteral("c0"));
    EXPECT_EQ(Slots().Code(kWardrobe, 1), QStringLiteral("c1"));
    EXPECT_EQ(Slots().Code(kWardrobe, 2), QStringLiteral("c2"));
}

// These names would break an ini file if written raw: a line break followed by SW_Id_0=stolen
// would read as another key, and bare outer spaces could be trimmed. The empty name must still
// count as a used slot.
INSTANTIATE_TEST_SUITE_P(
    Names, SlotNameTest,
    ::testing::Values(NameCase{"Empty", QString()},
                      NameCase{"CodeSeparators", QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:FF")},
                      NameCase{"IniSyntax", QStringLiteral("[General]\nSW_Id_0=stolen")},
                      NameCase{"KeyOfAnotherSlot", QStringLiteral("SW_Id_2=x; SW_2=y")},
                      NameCase{"QuotesAndBackslashes", QStringLiteral("\"a\\\" b\\\\")},
                      NameCase{"CommasLikeAList", QStringLiteral("one, two, three")},
                      NameCase{"BuildTextHeader", QStringLiteral("Korvana build\nwardrobe: FF")},
                      NameCase{"ArabicAndEmoji", QStringLiteral("بناء ⚔️ 🛡")},
                      NameCase{"VeryLong", QString(20000, u'x')},
                      NameCase{"SpacesAround", QStringLiteral("  padded  ")}),
    CaseName());

TEST_F(SaveSlotsTest, AStoreThatCannotBeWrittenKeepsTheSlotInMemory) {
    QFile blocker(mDirectory.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store's folder is a file: nothing can be written there, also not as root.
    engine::Settings::Open(mDirectory.filePath("file/settings.ini"));
    EXPECT_FALSE(Slots().Save(kWardrobe, 0, QStringLiteral("kept"), QStringLiteral("code")));
    // No Reopen here, since the slot exists only in the open store's memory after the failed
    // write.
    EXPECT_EQ(Shown(Slots().ForLoad(kWardrobe)), QStringList{"0:kept"});
    EXPECT_EQ(Slots().Code(kWardrobe, 0), QStringLiteral("code"));
}

} // namespace
