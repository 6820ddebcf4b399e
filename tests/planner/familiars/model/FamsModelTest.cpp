// The familiars model on its own: ranking with the war bonus counting like a bonus, what a
// familiar adds into the totals with and without a war skill, and the familiar code both ways,
// on made-up familiars without the app around them.
#include "FamsFixture.h"
#include "planner/model/Filter.h"

#include <gtest/gtest.h>

using namespace fams_fixture;

namespace {

// Checks ranking, totals and code reading on a bare FamsModel filled with thirty made-up
// familiars, ids 00 to 1D in hexadecimal. Tests reach a familiar by id, change its bonuses, war
// skill or lock, and then run a filter or a code over the model. Results are read from the order
// of the entries, the included ids, the summed bonuses and the code written back. A filter or a
// code has to be applied before inclusion and order mean anything, whereas the totals are summed
// afresh at each call.
constexpr int kFamCount = 30;

class FamsModelTest : public ::testing::Test {
protected:
    FamsModelTest() {
        roster_fixture::FillRoster(mModel, kFamCount,
                                   [](int id) { return MakeFam(id, id == 4 || id == 9); });
    }
    // The 0 stands where the heroes model takes its global quality.
    void Apply(const Filter& filter) { mModel.ApplyFilter({filter, 0}); }
    void ApplyCode(const QString& code, CodeMode mode = CodeMode::Planner) {
        mModel.CodeApply(code, mode, {mFilter, 0});
    }
    Fam& FamWithId(int id) const { return *mModel.Find(id); }
    // Starts from empty totals each time, so a test can change a familiar and sum again without
    // carrying over the earlier result.
    Totals TotalsOf() const {
        Totals totals;
        mModel.AddBonuses(totals);
        return totals;
    }

    FamsModel mModel;
    Filter mFilter;
};

TEST_F(FamsModelTest, AnEmptyFilterIncludesEveryFamiliarNotHiddenAsDonateInIdOrder) {
    FamWithId(20).SetLocked(true); // locked while excluded: keeps out
    // Ranks by infantry attack first, so that the empty filter has an order to undo.
    Apply(FilterOf({{kInfantryAtk, 1.0f}}));
    Apply(Filter{});
    std::vector<int> expected;
    for (int id = 0; id < kFamCount; ++id) {
        if (id != 4 && id != 9 && id != 20) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(IncludedIds(mModel), expected);
    // The stored position must agree with the place in the array, because pages use mIdInArray to
    // find a familiar's neighbours.
    for (std::size_t p = 0; p < mModel.mEntries.size(); ++p) {
        EXPECT_EQ(mModel.mEntries[p]->mIdInArray, static_cast<int>(p));
    }
}

// Familiar 3 has no maximum energy either; it stays included because it was locked while included.
TEST_F(FamsModelTest, AFilterPropertyNoFamiliarHasExcludesEveryUnlockedFamiliar) {
    FamWithId(3).SetVisible(true);
    FamWithId(3).SetLocked(true);
    Apply(FilterOf({{kMaxEnergy, 1.0f}}));
    EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{3}));
}

TEST_F(FamsModelTest, TheWarBonusScoresLikeABonus) {
    struct Case {
        const char* name;
        EnumFamProperty warSkill;
        ItemProperty war;
        std::initializer_list<std::pair<int, float>> filter;
        float score;
    };
    // Familiar 7 has infantry attack 8. Army attack 2 at weight 0.5 scores 1. With 8 of its own
    // and a war bonus of 50 on the same property, the score stays 8, not 58.
    const Case cases[] = {
        {"army attack by the war bonus alone",
         EnumFamProperty::BattleRoar,
         {kArmyAtk, 2},
         {{kArmyAtk, 0.5f}},
         1.0f},
        {"the own bonus first",
         EnumFamProperty::BattleRoar,
         {kInfantryAtk, 50},
         {{kInfantryAtk, 1.0f}},
         8.0f},
        {"an army-wide war bonus counts for ranged attack",
         EnumFamProperty::BattleRoar,
         {kArmyAtk, 2},
         {{kRangedAtk, 1.0f}},
         2.0f},
        {"no war skill, no war bonus",
         EnumFamProperty::None,
         {kArmyAtk, 2},
         {{kArmyAtk, 1.0f}},
         0.0f},
        {"a war bonus of NONE", EnumFamProperty::BattleRoar, {kNone, 2}, {{kArmyAtk, 1.0f}}, 0.0f},
    };
    // The cases share one familiar, so both war fields are set afresh for each. Scoring a single
    // familiar leaves the order of the model alone.
    for (const Case& c : cases) {
        Fam& fam = FamWithId(7);
        fam.mWarFamParam = c.warSkill;
        fam.mWarParam = c.war;
        fam.ApplyFilter({FilterOf(c.filter), 0});
        EXPECT_FLOAT_EQ(fam.mImportance, c.score) << c.name;
        // Inclusion follows the score: exactly 0 excludes an unlocked familiar.
        EXPECT_EQ(fam.mIsVisible, c.score > 0.0f) << c.name;
    }
}

TEST_F(FamsModelTest, AFamiliarAddsItsBonusesAndItsWarBonusButNothingOfNone) {
    Fam& fam = FamWithId(5);
    fam.mParams.push_back({kNone, 9});
    ApplyCode(QStringLiteral("05@0"));
    EXPECT_FLOAT_EQ(TotalsOf().Value(kInfantryAtk), 6);
    EXPECT_FLOAT_EQ(TotalsOf().Value(kArmyAtk), 2);
    EXPECT_FLOAT_EQ(TotalsOf().Value(kNone), 0) << "NONE bonuses are left out";
    // The war bonus still holds army attack 2; the missing skill alone keeps it out of the sum.
    fam.mWarFamParam = EnumFamProperty::None;
    EXPECT_FLOAT_EQ(TotalsOf().Value(kArmyAtk), 0) << "without a war skill";
    fam.mWarFamParam = EnumFamProperty::PhoenixRebirth;
    fam.mWarParam = {kNone, 3};
    EXPECT_FLOAT_EQ(TotalsOf().Value(kNone), 0) << "a war bonus of NONE";
}

TEST_F(FamsModelTest, TheExampleCodeIncludesTwoFamiliarsInOrderTheSecondLocked) {
    struct Case {
        const char* name;
        CodeMode mode;
        const char* written;
    };
    // The same code is read in both modes. Market mode keeps the order and the inclusion and drops
    // the lock of familiar 26.
    for (const Case& c : {Case{"planner", CodeMode::Planner, "05@0:1A@1"},
                          Case{"market mode takes no locks", CodeMode::Market, "05@0:1A@0"}}) {
        ApplyCode(QStringLiteral("05@0:1A@1"), c.mode);
        EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{5, 26})) << c.name;
        EXPECT_EQ(mModel.At(0)->mId, 5) << c.name;
        EXPECT_EQ(mModel.At(1)->mId, 26) << c.name;
        EXPECT_EQ(mModel.WriteCode(), QString::fromLatin1(c.written)) << c.name;
    }
}

TEST_F(FamsModelTest, CodesAreReadLenientlyChunkByChunk) {
    struct Case {
        const char* name;
        const char* code;
        const char* written;
    };
    // 1E is 30, one past the last id. A missing or unreadable lock counts as 0 and a lock of 2 is
    // written as 1. For a familiar named twice the later lock wins. The model is shared by the
    // cases, so each code must also clear what the one before included.
    for (const Case& c :
         {Case{"empty", "", ""}, Case{"an id past the familiars", "1E@0:03@1", "03@1"},
          Case{"not hexadecimal, empty and signed ids", "x@1::+3@1:-3:03", "03@0"},
          Case{"a lock that is not a number", "03@yes:04@2", "03@0:04@1"},
          Case{"a familiar named twice moves twice", "03@1:03@0", "03@0"},
          Case{"separators alone", "@@::", ""}}) {
        ApplyCode(QString::fromLatin1(c.code));
        EXPECT_EQ(mModel.WriteCode(), QString::fromLatin1(c.written)) << c.name;
    }
}

TEST_F(FamsModelTest, HasItemsWhenSomeChunkNamesAFamiliar) {
    EXPECT_FALSE(mModel.HasItems(QString()));
    EXPECT_FALSE(mModel.HasItems(QStringLiteral("1E@1:FF")));
    // 1D is 29, the last familiar; one known id is enough, even after an unknown one.
    EXPECT_TRUE(mModel.HasItems(QStringLiteral("1E@1:1D")));
}

} // namespace
