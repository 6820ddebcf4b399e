// The talent trees' rules on two small trees: the filter fill within the points limit, the
// detail page's level and unlock changes, and the talent code both ways.
#include "CaseName.h"
#include "TalentFixture.h"

#include <gtest/gtest.h>

using namespace talent_fixture;

namespace {

constexpr int kCavalryAttack = 14;
// No record has this property. A fill with it can only reach C, through army health (29), when the
// army switch is on.
constexpr int kTrapHealth = 26;
constexpr int kInfantryAttack = 12;
constexpr int kArmyAttack = 27;
// Every talent at its highest level. The values are hexadecimal and follow the visiting order A,
// B, D, C, E, F, while Levels() gives content order: the third value, 02, is D's, the fourth, 04,
// is C's, and 0A is F's 10. Levels() therefore reads 3, 5, 4, 2, 2, 10.
const QString kFull = QStringLiteral("03:05:02:04:02:0A:");

class TalentTreesTest : public ::testing::Test {
protected:
    TalentTreesTest() { SetTalents(mTrees, Records()); }

    // Uses the id as an index into the content order, so the enum must list the talents in the
    // same order as Records().
    Talent& Node(Id id) const { return *mTrees.Talents()[static_cast<std::size_t>(id)]; }
    // Starts from a new filter each time, so no property or switch carries over from an earlier
    // fill in the same test.
    void Fill(std::vector<int> properties, int limit, bool army = true) {
        Filter filter;
        for (int property : properties) {
            filter.Add(property);
        }
        filter.mSwitches.mArmyProperties = army;
        mTrees.ApplyFilter(filter, limit);
    }
    // RecalcProperties gives the code and adds up the totals in one call; the totals are dropped
    // here.
    QString Code() const {
        Totals totals;
        return mTrees.RecalcProperties(totals);
    }

    TalentTrees mTrees;
};

TEST_F(TalentTreesTest, TheCodeListsTheVisitedTalentsAndTheTotalsTheirValues) {
    // A talent's children have a value in the code only while the talent itself has a level. With
    // B at 0, D is left out and the third value, 04, goes to C; with E at 0, F is left out as
    // well. The points are 3 + 4 = 7.
    ASSERT_EQ(mTrees.CodeApply(QStringLiteral("03:00:04:00:")), TalentTrees::CodeResult::Applied);
    Totals totals;
    EXPECT_EQ(mTrees.RecalcProperties(totals), QStringLiteral("03:00:04:00:"));
    EXPECT_EQ(totals.Value(kInfantryAttack), 3.0);
    EXPECT_EQ(totals.Value(29), 4.0);
    EXPECT_EQ(mTrees.LevelsUsed(), 7);
    EXPECT_EQ(Code(), QStringLiteral("03:00:04:00:")) << "written again unchanged";
}

TEST_F(TalentTreesTest, LevelOneHasNoPointsToFillOrRaise) {
    Fill({kInfantryAttack, kCavalryAttack}, 0);
    EXPECT_EQ(Levels(mTrees), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mTrees.SetLevel(Node(A), 3, 0), 0) << "the slider springs back to 0";
    EXPECT_FALSE(mTrees.Unlock(Node(C), 0));
}

struct FillCase {
    std::string name;
    std::vector<int> properties;
    int limit;
    bool army;
    std::vector<int> levels;
};
using table_cases::PrintTo;

class TalentFillTest : public TalentTreesTest, public ::testing::WithParamInterface<FillCase> {};

// Starts from full trees, so a fill that kept old levels would fail: the expected levels hold only
// what the filter itself bought.
TEST_P(TalentFillTest, SpendsThePointsOnTheMatchingTalentsInPreOrder) {
    const FillCase& c = GetParam();
    ASSERT_EQ(mTrees.CodeApply(kFull), TalentTrees::CodeResult::Applied);
    Fill(c.properties, c.limit, c.army);
    EXPECT_EQ(Levels(mTrees), c.levels);
    // An upper bound, not an equality, because points stay unspent once the matching talents are
    // full or no path can be paid.
    EXPECT_LE(mTrees.LevelsUsed(), c.limit);
}

// The points include what it takes to unlock a match. With the army switch, cavalry attack takes A
// to 2, B to 5, D to 2, E to 2 and F to 10, 21 points in all. Without it B is no match itself and
// rises only to the 3 that D needs. In StopsAtTheLimit, A takes 2 of the 3 points and B gets the
// last one.
INSTANTIATE_TEST_SUITE_P(
    Fills, TalentFillTest,
    ::testing::Values(
        FillCase{"OwnProperty", {kInfantryAttack}, 60, false, {3, 0, 0, 0, 0, 0}},
        // B raises army attack, which covers cavalry attack; its unlock raises A to 2.
        FillCase{
            "ArmyCounterpartWithTheArmySwitch", {kCavalryAttack}, 60, true, {2, 5, 0, 2, 2, 10}},
        FillCase{"OnlyTheOwnPropertyWithoutIt", {kCavalryAttack}, 60, false, {2, 3, 0, 2, 2, 10}},
        FillCase{"TrapHealthFillsArmyHealth", {kTrapHealth}, 60, true, {1, 0, 4, 0, 0, 0}},
        // D's path costs 5 of the 4 points: skipped; F's costs 2 and takes the rest.
        FillCase{"SkipsAnUnaffordablePath", {kCavalryAttack}, 4, false, {0, 0, 0, 0, 2, 2}},
        FillCase{"StopsAtTheLimit", {kArmyAttack}, 3, true, {2, 1, 0, 0, 0, 0}},
        // B's unlock raises A to 2; matched next, A adds the last point on top of its two
        // instead of dropping to the one point left.
        FillCase{"AMatchRaisedByAnUnlockKeepsItsLevels",
                 {kArmyAttack, kInfantryAttack},
                 8,
                 false,
                 {3, 5, 0, 0, 0, 0}},
        FillCase{"EmptyFilterClears", {}, 60, true, {0, 0, 0, 0, 0, 0}}),
    CaseName());

TEST_F(TalentTreesTest, TheSliderSpringsBackToTheHighestAffordableLevel) {
    EXPECT_EQ(mTrees.SetLevel(Node(A), 3, 5), 3);
    // A already holds 3 of the 5 points, so B asks for 5 and gets the remaining 2.
    EXPECT_EQ(mTrees.SetLevel(Node(B), 5, 5), 2);
    EXPECT_EQ(mTrees.LevelsUsed(), 5);
    EXPECT_EQ(mTrees.SetLevel(Node(B), 9, 60), 5) << "within the level count";
    // Works only because the line before took B to 5; D needs B at 3.
    EXPECT_EQ(mTrees.SetLevel(Node(D), 2, 60), 2);
    EXPECT_EQ(mTrees.SetLevel(Node(F), 4, 60), 0) << "a locked talent takes no level";
}

TEST_F(TalentTreesTest, LoweringATalentClearsTheDescendantsItNoLongerUnlocks) {
    ASSERT_EQ(mTrees.CodeApply(kFull), TalentTrees::CodeResult::Applied);
    // B at 2 is below the 3 that D needs, so D drops to 0. C hangs on A and keeps its levels.
    mTrees.SetLevel(Node(B), 2, 60);
    EXPECT_EQ(Levels(mTrees), (std::vector<int>{3, 2, 4, 0, 2, 10}));
    // A at 1 no longer unlocks B, which needs 2, but still unlocks C, which needs 1. The second
    // tree is untouched.
    mTrees.SetLevel(Node(A), 1, 60);
    EXPECT_EQ(Levels(mTrees), (std::vector<int>{1, 0, 4, 0, 2, 10}));
    EXPECT_TRUE(Node(B).IsLocked());
    EXPECT_FALSE(Node(C).IsLocked());
}

TEST_F(TalentTreesTest, LoweringIsAllowedAboveTheLimitRaisingIsNot) {
    ASSERT_EQ(mTrees.CodeApply(kFull), TalentTrees::CodeResult::Applied);
    EXPECT_EQ(mTrees.LevelsUsed(), 26);
    // Lowering F from 10 to 9 leaves 25 points used, still above the limit of 17, and is accepted
    // all the same. Going back to 10 is refused and the level stays at 9.
    EXPECT_EQ(mTrees.SetLevel(Node(F), 9, 17), 9);
    EXPECT_EQ(mTrees.SetLevel(Node(F), 10, 17), 9);
}

TEST_F(TalentTreesTest, UnlockRaisesTheWholePathOrNothing) {
    EXPECT_FALSE(mTrees.Unlock(Node(D), 4)) << "B to 3 and A to 2 cost 5";
    EXPECT_EQ(Levels(mTrees), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // Exactly the price of the path: A to 2 and B to 3. D becomes unlocked but gets no level of
    // its own.
    EXPECT_TRUE(mTrees.Unlock(Node(D), 5));
    EXPECT_EQ(Levels(mTrees), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    EXPECT_FALSE(Node(D).IsLocked());
    EXPECT_FALSE(mTrees.Unlock(Node(A), 60)) << "a root has nothing to unlock";
}

// The levels expected after the code is applied on top of kFull. An ignored code keeps kFull's
// levels, a cleared one leaves zeros in both trees, and an applied one changes the talents its
// values reach.
struct CodeCase {
    std::string name;
    QString code;
    TalentTrees::CodeResult result;
    std::vector<int> levels;
};

class TalentCodeTest : public TalentTreesTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(TalentCodeTest, AppliesWhatItCanRead) {
    const CodeCase& c = GetParam();
    ASSERT_EQ(mTrees.CodeApply(kFull), TalentTrees::CodeResult::Applied);
    EXPECT_EQ(mTrees.CodeApply(c.code), c.result);
    EXPECT_EQ(Levels(mTrees), c.levels);
}

using R = TalentTrees::CodeResult;
// Each part between colons counts as a value, and parts that are not read count as 0. "02::ZZ:"
// has four parts and so gives 2, 0, 0, 0 for A, B, C and E: D is passed over because B is at 0,
// and F falls with E. " 03 : 05:" gives 3, 5, 0, where the 0 clears D.
INSTANTIATE_TEST_SUITE_P(
    Codes, TalentCodeTest,
    ::testing::Values(
        CodeCase{"Empty", QString(), R::Ignored, {3, 5, 4, 2, 2, 10}},
        // The closing ":" gives one more value, 0: B; C, E and F keep their levels.
        CodeCase{"ShorterLeavesTheRest", QStringLiteral("01:"), R::Applied, {1, 0, 4, 0, 2, 10}},
        CodeCase{"LongerIgnoresTheRest",
                 QStringLiteral("03:05:02:04:02:0A:07:07:"),
                 R::Applied,
                 {3, 5, 4, 2, 2, 10}},
        CodeCase{
            "WhiteSpaceAroundParts", QStringLiteral(" 03 : 05:"), R::Applied, {3, 5, 4, 0, 2, 10}},
        CodeCase{
            "LowerCaseHex", QStringLiteral("03:05:02:04:02:0a:"), R::Applied, {3, 5, 4, 2, 2, 10}},
        // Parsing stops at the empty part: the "ZZ" after it is never read.
        CodeCase{
            "EmptyPartEndsTheValues", QStringLiteral("02::ZZ:"), R::Applied, {2, 0, 0, 0, 0, 0}},
        CodeCase{"NotHexadecimal", QStringLiteral("03:XY:"), R::Ignored, {3, 5, 4, 2, 2, 10}},
        CodeCase{"Signed", QStringLiteral("+3:"), R::Ignored, {3, 5, 4, 2, 2, 10}},
        CodeCase{"Beyond32Bits", QStringLiteral("123456789:"), R::Ignored, {3, 5, 4, 2, 2, 10}},
        CodeCase{"AboveTheLevelCount", QStringLiteral("04:"), R::Cleared, {0, 0, 0, 0, 0, 0}},
        CodeCase{"NegativeAsTwosComplement",
                 QStringLiteral("03:FFFFFFFF:"),
                 R::Cleared,
                 {0, 0, 0, 0, 0, 0}},
        CodeCase{"BadValueInTreeTwo",
                 QStringLiteral("03:05:02:04:02:0B:"),
                 R::Cleared,
                 {0, 0, 0, 0, 0, 0}}),
    CaseName());

TEST_F(TalentTreesTest, ACodeIsAppliedOverTheLimitAndKeepsItsPoints) {
    // A code made at level 60 applied where the limit is 17.
    ASSERT_EQ(mTrees.CodeApply(kFull), TalentTrees::CodeResult::Applied);
    // CodeApply takes no limit, so all 3 + 5 + 4 + 2 + 2 + 10 = 26 points stay, and the code
    // written from them is the same again.
    EXPECT_EQ(mTrees.LevelsUsed(), 26);
    EXPECT_EQ(Code(), kFull);
}

TEST_F(TalentTreesTest, ViewsAreToldOfEveryChange) {
    int told = 0;
    // The callback holds a reference to a local counter while the trees belong to the fixture, so
    // the trees must not change after the test body ends.
    mTrees.mOnChanged.push_back([&told] { ++told; });
    mTrees.CodeApply(kFull);
    mTrees.SetLevel(Node(A), 2, 60);
    mTrees.ResetTalents();
    mTrees.CodeApply(QStringLiteral("XX:"));
    // One call each for the applied code, the lowered level and the reset; the unreadable code
    // adds none.
    EXPECT_EQ(told, 3) << "an ignored code changes nothing";
}

} // namespace
