// The heroes model on its own: ranking by the filter with its exclusions, locks, the global
// quality, and the hero code both ways, on made-up heroes without the app around them.
#include "HeroesFixture.h"
#include "planner/model/Filter.h"

#include <gtest/gtest.h>

using namespace heroes_fixture;

namespace {

// Checks the heroes model alone: sixteen made-up heroes, ids 00 to 0F, with 2 and 5 as donate. A
// filter or a code is applied, and the tests then read the included ids, the order of the entries,
// the qualities and locks, and the code written back. Both ways in take a global quality, which
// unlocked heroes are set to unless a code names another. Whatever the route, each hero's stored
// position must match its place in the array, and many tests check that at the end.
constexpr int kHeroCount = 16;

class HeroesModelTest : public ::testing::Test {
protected:
    HeroesModelTest() {
        roster_fixture::FillRoster(mModel, kHeroCount,
                                   [](int id) { return MakeHero(id, id == 2 || id == 5); });
    }
    // The quality counts in the scoring, since a hero's bonuses depend on it.
    void Apply(const Filter& filter, int globalQuality = 0) {
        mModel.ApplyFilter({filter, globalQuality});
    }
    // The quality given here is what a hero gets when its chunk names none or a bad one, and what
    // heroes outside the code are cleared to.
    void ApplyCode(const QString& code, CodeMode mode = CodeMode::Planner, int quality = 0) {
        mModel.CodeApply(code, mode, {mFilter, quality});
    }
    Hero& HeroWithId(int id) const { return *mModel.Find(id); }
    /// Every hero's position equals its place in the array.
    void ExpectPositionsMatchTheArray() const {
        // Code that moves an entry must update mIdInArray with it. Checking the whole array also
        // catches the hero that made room.
        for (std::size_t p = 0; p < mModel.mEntries.size(); ++p) {
            EXPECT_EQ(mModel.mEntries[p]->mIdInArray, static_cast<int>(p));
        }
    }

    HeroesModel mModel;
    Filter mFilter;
};

// Leaves out the upper end, so Range(0, 16) gives the ids 0 to 15.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id < to; ++id) {
        ids.push_back(id);
    }
    return ids;
}

TEST_F(HeroesModelTest, SetUpLeavesEveryHeroExcludedInContentOrder) {
    EXPECT_TRUE(IncludedIds(mModel).empty());
    EXPECT_EQ(mModel.WriteCode(), QString());
    ExpectPositionsMatchTheArray();
}

TEST_F(HeroesModelTest, AnEmptyFilterIncludesEveryHeroNotHiddenAsDonateInAscendingIdOrder) {
    struct Case {
        const char* name;
        bool hideDonate;
        std::vector<int> included;
    };
    std::vector<int> withoutDonate = Range(0, kHeroCount);
    // Erases by value, not by index, so removing 2 does not disturb the removal of 5.
    std::erase(withoutDonate, 2);
    std::erase(withoutDonate, 5);
    for (const Case& c : {Case{"donate hidden", true, withoutDonate},
                          Case{"donate shown", false, Range(0, kHeroCount)}}) {
        Filter filter;
        filter.mSwitches.mHideDonateItems = c.hideDonate;
        // Ranked by infantry attack first, so the empty filter has an order to undo.
        Apply(FilterOf({{kInfantryAtk, 1.0f}}));
        Apply(filter);
        EXPECT_EQ(IncludedIds(mModel), c.included) << c.name;
        EXPECT_EQ(mModel.mEntries.front()->mId, 0) << c.name;
        ExpectPositionsMatchTheArray();
    }
}

TEST_F(HeroesModelTest, LockedHeroesKeepTheirInclusionWhateverTheFilter) {
    // Locked while still excluded, so hero 7 must stay out, while donate hero 5 is locked while
    // included and must stay in.
    HeroWithId(7).SetLocked(true);
    HeroWithId(5).SetVisible(true);
    HeroWithId(5).SetLocked(true);
    Apply(FilterOf({{kMaxEnergy, 1.0f}}));
    EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{5})) << "locked and included, donate or not";
    EXPECT_FALSE(HeroWithId(7).mIsVisible) << "locked and excluded";
    EXPECT_FLOAT_EQ(HeroWithId(7).mImportance, 0.0f);
}

TEST_F(HeroesModelTest, AFilterPropertyNoHeroHasExcludesEveryUnlockedHero) {
    // Includes heroes first, so that the second filter has something to exclude.
    Apply(Filter{});
    Apply(FilterOf({{kMaxEnergy, 1.0f}}));
    EXPECT_TRUE(IncludedIds(mModel).empty());
    EXPECT_EQ(mModel.WriteCode(), QString());
}

TEST_F(HeroesModelTest, TheFilterRanksScoringHeroesToTheFrontByTheirQualitysBonuses) {
    struct Case {
        const char* name;
        Filter filter;
        int quality;
        std::vector<int> front;
    };
    // At gold each hero has training speed 8, so infantry attack at weight 0.1 decides: 2.0 for
    // hero 15, 1.9 for hero 14, 1.8 for hero 13. At green the list has no training speed yet, so
    // nobody scores.
    const Case cases[] = {
        {"infantry attack at white: highest id first, donate left out",
         FilterOf({{kInfantryAtk, 1.0f}}),
         0,
         {15, 14, 13}},
        // Training speed comes at blue: at green nobody scores by it.
        {"training speed at green", FilterOf({{kTrainingSpeed, 1.0f}}), 1, {}},
        {"training speed at gold, infantry attack second",
         FilterOf({{kTrainingSpeed, 1.0f}, {kInfantryAtk, 0.1f}}),
         4,
         {15, 14, 13}},
    };
    for (const Case& c : cases) {
        Apply(c.filter, c.quality);
        const std::vector<int> included = IncludedIds(mModel);
        // Guards the iterator arithmetic below, which would run past the end if fewer heroes were
        // included.
        ASSERT_GE(included.size(), c.front.size()) << c.name;
        EXPECT_EQ(std::vector<int>(included.begin(), included.begin() + c.front.size()), c.front)
            << c.name;
        // An empty front matches any ranking, so this case needs its own check that nobody is
        // included.
        if (c.front.empty()) {
            EXPECT_TRUE(included.empty()) << c.name;
        }
        ExpectPositionsMatchTheArray();
    }
}

TEST_F(HeroesModelTest, AnExcludedHeroNeverMovesForwardPastTheRanking) {
    HeroWithId(15).SetLocked(true); // locked while excluded: scores 0 and stays behind
    Apply(FilterOf({{kInfantryAtk, 1.0f}}));
    // Hero 15 has the most infantry attack and would lead if its lock did not hold it at score 0;
    // hero 14 takes the place.
    EXPECT_EQ(mModel.mEntries.front()->mId, 14);
    const std::vector<int> included = IncludedIds(mModel);
    EXPECT_EQ(std::count(included.begin(), included.end(), 15), 0);
}

TEST_F(HeroesModelTest, TheGlobalQualityReachesEveryUnlockedHero) {
    // Gives hero 3 a quality of its own before the lock, so that keeping 1 differs from both white
    // and the global 4.
    HeroWithId(3).OnQualityChanged(1, Fill::Forced);
    HeroWithId(3).SetLocked(true);
    mModel.SetGlobalQuality(4);
    EXPECT_EQ(HeroWithId(0).mQuality, 4);
    EXPECT_EQ(HeroWithId(3).mQuality, 1) << "a locked hero keeps its quality";
    Apply(Filter{}, 4);
    EXPECT_EQ(HeroWithId(3).mQuality, 1) << "clearing leaves a locked hero alone too";
    // The forced fill passes the lock, which the global quality respects.
    HeroWithId(3).OnQualityChanged(2, Fill::Forced);
    EXPECT_EQ(HeroWithId(3).mQuality, 2) << "the detail page changes a locked hero";
}

TEST_F(HeroesModelTest, TheExampleCodeIsWrittenInOrderAndReadBack) {
    ApplyCode(QStringLiteral("0C@4@0:03@3@1"));
    EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{12, 3}));
    EXPECT_EQ(mModel.mEntries[0]->mId, 12);
    // The order is that of the chunks, not of ids or scores.
    EXPECT_EQ(mModel.mEntries[1]->mId, 3);
    EXPECT_EQ(HeroWithId(12).mQuality, 4);
    EXPECT_EQ(HeroWithId(3).mQuality, 3);
    EXPECT_FALSE(HeroWithId(12).mLocked);
    EXPECT_TRUE(HeroWithId(3).mLocked);
    EXPECT_EQ(mModel.WriteCode(), QStringLiteral("0C@4@0:03@3@1"));
    ExpectPositionsMatchTheArray();

    Totals totals;
    mModel.AddBonuses(totals);
    EXPECT_FLOAT_EQ(totals.Value(kInfantryAtk), (12 + 1 + 4) + (3 + 1 + 3));
    EXPECT_FLOAT_EQ(totals.Value(kTrainingSpeed), 8 + 6);
}

TEST_F(HeroesModelTest, InMarketModeTheCodeIncludesTheHeroesButLocksNone) {
    // Hero 9 is not in the code, yet its lock must go too: reading a code clears the old locks
    // before the heroes are taken in.
    HeroWithId(9).SetLocked(true);
    ApplyCode(QStringLiteral("0C@4@0:03@3@1"), CodeMode::Market);
    EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{12, 3}));
    for (const Hero* hero : mModel.mEntries) {
        EXPECT_FALSE(hero->mLocked) << hero->mId;
    }
    EXPECT_EQ(mModel.WriteCode(), QStringLiteral("0C@4@0:03@3@0"));
}

TEST_F(HeroesModelTest, CodesAreReadLenientlyChunkByChunk) {
    struct Case {
        const char* name;
        const char* code;
        const char* written;
    };
    // The cases run with global quality 1, which is why a missing or bad quality is written as 1.
    // 10 is 16 in hexadecimal, one past the last hero. A bad id drops its chunk and the reading
    // goes on with the next.
    const Case cases[] = {
        {"empty", "", ""},
        {"an id past the heroes", "10@4@0:03@3@1", "03@3@1"},
        {"a negative id", "-1@4@0:03@3@1", "03@3@1"},
        {"an id that is not hexadecimal", "0G@4@0:03@3@1", "03@3@1"},
        {"an empty id", "@4@0::03@3@1", "03@3@1"},
        {"a prefix", "0x3@4@0", ""},
        {"lower case and white space", " 0c @2@0", "0C@2@0"},
        {"quality outside 0..4 keeps the global quality", "03@5@0:04@-1@0:06@x",
         "03@1@0:04@1@0:06@1@0"},
        {"a missing quality and lock", "03", "03@1@0"},
        {"lock flags above 0 lock", "03@1@7:04@1@0:06@1@-2", "03@1@1:04@1@0:06@1@0"},
        {"more parts than three", "03@2@1@9@9", "03@2@1"},
        {"separators alone", ":::@@", ""},
        {"not ascii", "\xc3\xa9@\xc3\xa9", ""},
    };
    for (const Case& c : cases) {
        // The model is carried from case to case, so an expected empty code also proves that the
        // heroes of the case before were cleared.
        ApplyCode(QString::fromUtf8(c.code), CodeMode::Planner, 1);
        EXPECT_EQ(mModel.WriteCode(), QString::fromUtf8(c.written)) << c.name;
        ExpectPositionsMatchTheArray();
    }
}

TEST_F(HeroesModelTest, AHeroNamedTwiceIsTakenTwice) {
    // The second chunk moves hero 3 again, to position 1, and sets its quality and lock again;
    // hero 1 (at position 1 before) comes to position 0, excluded.
    ApplyCode(QStringLiteral("03@1@1:03@2@0"));
    EXPECT_EQ(mModel.mEntries[1]->mId, 3);
    EXPECT_EQ(mModel.mEntries[0]->mId, 1);
    EXPECT_EQ(HeroWithId(3).mQuality, 2);
    EXPECT_FALSE(HeroWithId(3).mLocked);
    // Writing skips excluded heroes wherever they stand, so hero 1 at the front leaves no trace.
    EXPECT_EQ(mModel.WriteCode(), QStringLiteral("03@2@0"));
}

TEST_F(HeroesModelTest, ChunksPastTheLastPositionLeaveTheirHeroWhereItIs) {
    // Hero 0 named again after every hero: no position is left for its second chunk.
    QString code;
    for (int id = 0; id < kHeroCount; ++id) {
        // Writes two hexadecimal digits in lower case, which the reader accepts. The colon at the
        // end joins on the chunk added below.
        code += QStringLiteral("%1@1@0:").arg(id, 2, 16, QLatin1Char('0'));
    }
    ApplyCode(code + QStringLiteral("00@4@1"));
    EXPECT_EQ(mModel.At(0)->mId, 0);
    EXPECT_EQ(IncludedIds(mModel).size(), static_cast<std::size_t>(kHeroCount));
    // The quality and the lock are still taken from the surplus chunk; just the move is left out.
    EXPECT_EQ(HeroWithId(0).mQuality, 4);
    EXPECT_TRUE(HeroWithId(0).mLocked);
    ExpectPositionsMatchTheArray();
}

TEST_F(HeroesModelTest, ACodeFirstClearsLocksAndInclusions) {
    ApplyCode(QStringLiteral("01@4@1:02@4@1"));
    // Neither hero of the first code is named here, so their locks and inclusions must go. Hero 7
    // takes 0 from its chunk, while the cleared heroes take the global 3.
    ApplyCode(QStringLiteral("07@0@0"), CodeMode::Planner, 3);
    EXPECT_EQ(IncludedIds(mModel), (std::vector<int>{7}));
    EXPECT_FALSE(HeroWithId(1).mLocked);
    EXPECT_EQ(HeroWithId(1).mQuality, 3) << "cleared to the global quality";
}

TEST_F(HeroesModelTest, HasItemsWhenSomeChunkNamesAHero) {
    struct Case {
        const char* name;
        const char* code;
        bool hasItems;
    };
    // Known ids decide: a chunk that is unreadable or past the heroes counts for nothing but does
    // not stop the search.
    for (const Case& c :
         {Case{"empty", "", false}, Case{"one hero", "0C@4@0", true},
          Case{"past the heroes only", "10@4@0:FF@1@1", false},
          Case{"a bad chunk, then a hero", "zz:03", true}, Case{"garbage", "::@", false}}) {
        EXPECT_EQ(mModel.HasItems(QString::fromUtf8(c.code)), c.hasItems) << c.name;
    }
}

TEST_F(HeroesModelTest, IncludedHeroesMoveBeforeExcludedOnes) {
    Apply(Filter{});
    // Setting the inclusion by hand does not reorder the entries, so this leaves an excluded hero
    // among the included ones until the move.
    HeroWithId(1).SetVisible(false);
    HeroWithId(2).SetVisible(true);
    mModel.MoveIncludedToFront();
    const std::vector<int> included = IncludedIds(mModel);
    for (std::size_t p = 0; p < mModel.mEntries.size(); ++p) {
        // With n heroes included, they must fill exactly the positions 0 to n - 1. Here one goes
        // out and donate hero 2 comes in, so n stays 14.
        EXPECT_EQ(mModel.mEntries[p]->mIsVisible, p < included.size()) << p;
    }
    EXPECT_EQ(std::count(included.begin(), included.end(), 2), 1);
    ExpectPositionsMatchTheArray();
}

} // namespace
