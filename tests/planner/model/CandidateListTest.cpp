// The candidate list of a detail page: what a search keeps, the three orders, and the donate and
// level-locked candidates marked in place (donate ones out only while the filter hides them).
#include "planner/model/CandidateList.h"

#include "CaseName.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Property ids used by the filter and the helmets below. kDefence is never put in the filter, so
// it adds nothing to a score, yet it can still be searched for and sorted by.
constexpr int kAttack = 1;
constexpr int kDefence = 9;
constexpr int kSpeed = 12;

// Handed to each CandidateList as its source of bonus names, so a search for "speed" can match
// "March speed". An id without a case gets an empty name.
QString PropertyName(int property) {
    switch (property) {
    case kAttack:
        return QStringLiteral("Attack");
    case kDefence:
        return QStringLiteral("Defence");
    case kSpeed:
        return QStringLiteral("March speed");
    default:
        return QString();
    }
}

/// Attack at full weight, speed at half; army-wide bonuses left out so each score is plain.
Filter AttackThenSpeed(bool hideDonate) {
    Filter filter;
    filter.Add(kAttack);
    filter.Add(kSpeed);
    // Entry 1 is the speed entry because it was added second; swapping the two Add calls would
    // halve attack instead.
    filter.mEntries[1].mImportance = 0.5f;
    filter.mSwitches.mArmyProperties = false;
    filter.mSwitches.mHideDonateItems = hideDonate;
    return filter;
}

/// In ranking order; scores 10, 2.5, 30 and 20.
std::vector<Candidate> Helmets() {
    // A candidate's index here is its identity in the tests. Only bonuses in the filter count:
    // Bronze Cap's 20 defence is ignored and its 5 speed at half weight gives 2.5, while Ash
    // Hood's 40 speed gives 20. The two flags at the end are donate, set on Golden Crown, and
    // level-locked, set on Ash Hood.
    return {
        {QStringLiteral("Iron Helm"), {{kAttack, 10.0f}}, false, false},
        {QStringLiteral("Bronze Cap"), {{kDefence, 20.0f}, {kSpeed, 5.0f}}, false, false},
        {QStringLiteral("Golden Crown"), {{kAttack, 30.0f}}, true, false},
        {QStringLiteral("Ash Hood"), {{kSpeed, 40.0f}}, false, true},
    };
}

// Turns the rows into candidate indices, so an expected list names positions in Helmets() in the
// order they are shown.
std::vector<int> Shown(const CandidateList& list) {
    std::vector<int> shown;
    for (const CandidateRow& row : list.Rows()) {
        shown.push_back(row.mCandidate);
    }
    return shown;
}

// One search, sort and donate switch with the candidate indices expected from top to bottom. An
// empty mSort stands for the default order, best score first.
struct ListCase {
    const char* name;
    QString mSearch;
    CandidateSort mSort;
    bool mHideDonate = false;
    std::vector<int> mShown;
};

using table_cases::PrintTo;

// Sorted by defence, only Bronze Cap has a value, so 1 leads and the tied rest keep the order of
// Helmets(), 0, 2, 3, not their score order 2, 3, 0. The search " speed " also shows that
// surrounding spaces are ignored: it finds Ash Hood (20) and then Bronze Cap (2.5) through their
// bonus name, as neither is called that.
const ListCase kListCases[] = {
    {"EveryCandidateByScoreBestFirst", "", {}, false, {2, 3, 0, 1}},
    {"DonateOutWhileTheFilterHidesIt", "", {}, true, {3, 0, 1}},
    {"SearchByNameInAnyCase", "hELM", {}, false, {0}},
    {"SearchByABonusName", " speed ", {}, false, {3, 1}},
    {"SearchMatchingNothing", "zzz", {}, false, {}},
    {"ByAPropertyLargestFirstTiesInRankingOrder",
     "",
     {CandidateOrder::Property, kDefence},
     false,
     {1, 0, 2, 3}},
    {"ByName", "", {CandidateOrder::Name}, false, {3, 1, 2, 0}},
};

class CandidateListCases : public testing::TestWithParam<ListCase> {};

// The search and the sort are set after the candidates, so the rows have to follow each later call
// and not just the first fill.
TEST_P(CandidateListCases, ShowsTheCandidatesTheSearchKeepsInTheChosenOrder) {
    const ListCase& c = GetParam();
    CandidateList list(PropertyName);
    list.SetCandidates(Helmets(), AttackThenSpeed(c.mHideDonate));
    list.SetSearch(c.mSearch);
    list.SetSort(c.mSort);
    EXPECT_EQ(Shown(list), c.mShown);
}

INSTANTIATE_TEST_SUITE_P(Helmets, CandidateListCases, testing::ValuesIn(kListCases), CaseName());

TEST(CandidateList, ARowHasItsScoreTheFilteredBonusesThatMakeItAndItsMarks) {
    CandidateList list(PropertyName);
    list.SetCandidates(Helmets(), AttackThenSpeed(false));
    // RowOf goes from a candidate index to its row. By score the cap is the last row, so indexing
    // Rows() with 1 directly would read another helmet.
    const CandidateRow& cap = list.Rows()[static_cast<std::size_t>(list.RowOf(1))];
    EXPECT_FLOAT_EQ(cap.mScore, 2.5f);
    // The defence bonus makes no part because the filter doesn't ask for it; the one part left is
    // 5 speed × 0.5 = 2.5, the whole score.
    ASSERT_EQ(cap.mParts.size(), 1u);
    EXPECT_EQ(cap.mParts[0].mBonus.mType, kSpeed);
    EXPECT_FLOAT_EQ(cap.mParts[0].mWeight, 0.5f);
    EXPECT_FLOAT_EQ(cap.mParts[0].mContribution, 2.5f);
    EXPECT_FALSE(cap.mIsDonate || cap.mIsLevelLocked);

    const CandidateRow& crown = list.Rows()[static_cast<std::size_t>(list.RowOf(2))];
    EXPECT_TRUE(crown.mIsDonate);
    const CandidateRow& hood = list.Rows()[static_cast<std::size_t>(list.RowOf(3))];
    EXPECT_TRUE(hood.mIsLevelLocked);
    EXPECT_FLOAT_EQ(hood.mScore, 20.0f);

    list.SetSearch(QStringLiteral("defence"));
    // A candidate the search leaves out has no row, which RowOf reports as -1, so its result needs
    // a check before it is used as an index.
    EXPECT_EQ(list.RowOf(2), -1);
    EXPECT_EQ(list.CandidateOf(list.Rows()[0]).mName, QStringLiteral("Bronze Cap"));
}

} // namespace

namespace {

TEST(CandidateList, AnArmyWideBonusIsAPartOfEveryEntryItCoversAndThePartsAddUpToTheScore) {
    constexpr int kInfantryAttack = 12;
    constexpr int kArmyAttack = 27;
    Filter filter;
    filter.Add(kInfantryAttack);
    filter.Add(kArmyAttack);
    filter.mEntries[1].mImportance = 0.5f;
    CandidateList list(PropertyName);
    list.SetCandidates(
        {{QStringLiteral("Banner"), {{kInfantryAttack, 10.0f}, {kArmyAttack, 4.0f}}}}, filter);
    const CandidateRow& row = list.Rows().at(0);
    ASSERT_EQ(row.mParts.size(), 3u);
    float sum = 0.0f;
    for (const ScorePart& part : row.mParts) {
        sum += part.mContribution;
    }
    EXPECT_FLOAT_EQ(row.mScore, 16.0f);
    EXPECT_FLOAT_EQ(sum, row.mScore);
    // Parts follow the filter's entries, so the army bonus first appears under infantry attack
    // with that entry's weight of 1, ahead of its own part at 0.5.
    EXPECT_EQ(row.mParts[1].mBonus.mType, kArmyAttack);
    EXPECT_FLOAT_EQ(row.mParts[1].mWeight, 1.0f);
}

} // namespace
