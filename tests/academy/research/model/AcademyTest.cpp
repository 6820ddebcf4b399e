// The research rules on a small academy: prerequisites raised across pages and dependents
// lowered, the fills, the academy code both ways, the costs over a baseline, and the research
// times with a boost.
#include "CaseName.h"
#include "ResearchFixture.h"
#include "academy/research/model/ResearchTime.h"

#include <gtest/gtest.h>

using namespace research_fixture;

namespace {

// Checks the research model without a window. The fixture gives each of its tests a fresh academy
// at level 0; a code, a single node, an unlock or a fill then changes levels, and the six results
// are compared in the order A, A1, B, B1, C, C1. Costs and bonuses are collected into totals that
// the test passes in. SetResearch has to come before InitFirstTime, which builds the sections from
// the catalogue. A parameterised subclass runs one code per case on the same academy.
class AcademyTest : public ::testing::Test {
protected:
    AcademyTest() {
        SetResearch(mAcademy, Catalogue());
        mAcademy.InitFirstTime();
    }
    AcademyItem& Node(Id id) const {
        const std::size_t n = static_cast<std::size_t>(id);
        // Two nodes per section make the id an address: B1 is 3, so its section is 3 / 2 = 1 and
        // its item 3 % 2 = 1.
        return *mAcademy.Trees()[n / 2]->Items()[n % 2];
    }
    AcademyTree& Tree(int k) const { return *mAcademy.Trees()[static_cast<std::size_t>(k)]; }
    QString Code() const {
        Totals totals;
        return mAcademy.RecalcProperties(totals).value_or(QStringLiteral("(not built)"));
    }
    static Filter FilterOf(std::vector<int> properties, bool army = true) {
        Filter filter;
        for (int property : properties) {
            filter.Add(property);
        }
        filter.mSwitches.mArmyProperties = army;
        return filter;
    }

    Academy mAcademy;
};

TEST_F(AcademyTest, RegistrationListsEachSectionInPreOrderAndLinksTheDependents) {
    EXPECT_EQ(Tree(0).Items(), (std::vector<AcademyItem*>{&Node(A), &Node(A1)}));
    EXPECT_EQ(Node(A1).Page(), &Tree(0));
    // A is needed by A1 (its child too, listed once) and by B on another page.
    EXPECT_EQ(Node(A).mDependences, (std::vector<AcademyItem*>{&Node(A1), &Node(B)}));
    EXPECT_TRUE(Node(B).HasDependences());
    EXPECT_FALSE(Node(C1).HasDependences());
}

TEST_F(AcademyTest, AMissingChildIsReportedAndLeftOut) {
    ResearchCatalogue catalogue = Catalogue();
    catalogue.mNodes[C1].mChildren.push_back(std::nullopt);
    Academy academy;
    SetResearch(academy, catalogue);
    std::vector<const AcademyItem*> reported;
    // Set before the build, because the report comes during InitFirstTime.
    academy.mOnMissingChild = [&reported](const AcademyItem& item) { reported.push_back(&item); };
    academy.InitFirstTime();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], academy.Trees()[2]->Items()[1]);
    EXPECT_EQ(academy.Trees()[2]->Items().size(), 2u);
}

TEST_F(AcademyTest, LoweringANodeTakesItsDependentsDownToWhatStillHolds) {
    // One digit per node and an ampersand after each section, with A for ten: this sets 3, 2, 5,
    // 3, 3, 10, a start at which each need in the fixture is met.
    mAcademy.CodeApply(QStringLiteral("32&53&3A&"));
    // B's level 5 needs A at 3: B keeps levels 1..4; C (which needs B at 5) loses everything,
    // and C1 under it keeps its levels, which need nothing.
    mAcademy.SetLevel(Node(A), 2);
    // A1 stays at 2 because A at 2 still meets its need of 1, and B1 stays at 3 because B at 4
    // does.
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{2, 2, 4, 3, 0, 10}));
}

TEST_F(AcademyTest, ARaiseIsRefusedWhileTheNextLevelIsBlocked) {
    EXPECT_EQ(mAcademy.SetLevel(Node(A1), 2), 0) << "A1 needs A at 1";
    mAcademy.SetLevel(Node(A), 1);
    EXPECT_EQ(mAcademy.SetLevel(Node(A1), 2), 2);
    // Only the next level is tested: B goes from 0 to 5 though its level 5 needs A at 3.
    EXPECT_EQ(mAcademy.SetLevel(Node(B), 7), 5) << "within the level count";
}

TEST(AcademyItem, UnlockAlsoMeetsWhatTheLevelAfterTheNewOneNeeds) {
    AcademyItem p;
    AcademyItem q;
    AcademyItem r;
    AcademyItem node;
    for (AcademyItem* prerequisite : {&p, &q, &r}) {
        prerequisite->mLevels.resize(1);
    }
    node.mLevels.resize(5);
    node.mLevels[1].mDependences = {{&p, 1}};
    node.mLevels[2].mDependences = {{&q, 1}};
    node.mLevels[3].mDependences = {{&r, 1}};
    node.mCurLevel = 1;
    // Entry k holds the needs of level k + 1. Going from 1 to 3 needs p for level 2 and q for
    // level 3; r belongs to level 4, so three raised prerequisites prove that the unlock looks one
    // level past its target.
    node.Unlock(3);
    EXPECT_EQ(node.CurLevel(), 3);
    EXPECT_EQ(p.CurLevel() + q.CurLevel() + r.CurLevel(), 3);
    EXPECT_FALSE(node.IsDisabled()) << "the prerequisite of level 4 is met as well";
}

TEST_F(AcademyTest, UnlockMaxRecordsThePagesOfDirectPrerequisitesOnly) {
    const TouchedPages touched = mAcademy.UnlockMax(Node(C));
    // C needs B (page 4) at 5, whose level 5 needs A (page 3) at 3: A is raised, its page is
    // not recorded.
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{3, 0, 5, 0, 3, 0}));
    EXPECT_EQ(touched, (TouchedPages{&Tree(2), &Tree(1)})) << "C's own page and B's";
}

TEST_F(AcademyTest, UnlockCurrentRaisesWhatTheNextLevelNeedsOnly) {
    mAcademy.UnlockCurrent(Node(C));
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{3, 0, 5, 0, 0, 0}));
    EXPECT_FALSE(Node(C).IsDisabled());
}

TEST_F(AcademyTest, TheAcademyFillTakesMatchesToTheTopWithTheirPrerequisites) {
    // C1 starts at 10 so that the fill can be seen to clear it: ranged attack is not in the
    // filter.
    mAcademy.CodeApply(QStringLiteral("00&00&0A&"));
    // Cavalry attack: C itself, and B (army attack covers it), which raises A to 3.
    mAcademy.ApplyFilter(FilterOf({14}));
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{3, 0, 5, 0, 3, 0}));
    EXPECT_TRUE(Tree(0).IsUsed());

    mAcademy.ApplyFilter(FilterOf({14}, false));
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{3, 0, 5, 0, 3, 0}))
        << "C still needs B at 5 without the army switch";
    mAcademy.ApplyFilter(FilterOf({}));
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Tree(1).IsUsed());
}

TEST_F(AcademyTest, ASectionFillClearsOnlyItsOwnPage) {
    mAcademy.CodeApply(QStringLiteral("10&00&0A&"));
    // Property 12 is B1's. Its level 1 needs B at 1, and B's first level needs nothing, so no
    // other page is touched.
    const TouchedPages touched = mAcademy.ApplyFilter(Tree(1), FilterOf({12}, false));
    // B1 matches: to its top, with B at 1; A keeps its level, C1 on page 5 too.
    EXPECT_EQ(Levels(mAcademy), (std::vector<int>{1, 0, 1, 3, 0, 10}));
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(AcademyTest, ANoneNodeWritesItsDigitButAddsNothingAndNeverMatches) {
    mAcademy.CodeApply(QStringLiteral("32&00&00&"));
    Totals totals;
    EXPECT_EQ(mAcademy.RecalcProperties(totals), QStringLiteral("32&00&00&"));
    // A at 3 has the value 3; A1 at 2 would show up under 97 if it were counted.
    EXPECT_EQ(totals.Value(0), 3.0);
    EXPECT_EQ(totals.Value(97), 0.0);
    mAcademy.ApplyFilter(FilterOf({97}));
    EXPECT_EQ(Node(A1).CurLevel(), 0);
}

struct CodeCase {
    std::string name;
    QString code;
    std::vector<int> levels;
};
using table_cases::PrintTo;

class AcademyCodeTest : public AcademyTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(AcademyCodeTest, AppliesEachSectionThatReads) {
    // A start of ones tells the outcomes apart: a section that was cleared reads 0, one that was
    // left alone keeps 1.
    mAcademy.CodeApply(QStringLiteral("11&11&11&"));
    mAcademy.CodeApply(GetParam().code);
    EXPECT_EQ(Levels(mAcademy), GetParam().levels);
}

// In 62 the 6 is above A's five levels and in 4A the 4 is above C's three, so those nodes go to 0
// while the other digit of the section is kept. A wrong length or a bad character costs the whole
// section, and a code with too few sections changes nothing. Prerequisites stay unchecked: 50 puts
// B at 5 with A at 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, AcademyCodeTest,
    ::testing::Values(
        CodeCase{"Closed", QStringLiteral("32&53&3A&"), {3, 2, 5, 3, 3, 10}},
        CodeCase{"WithoutTheClosingAmpersand", QStringLiteral("32&53&3A"), {3, 2, 5, 3, 3, 10}},
        CodeCase{"LowerCaseDigits", QStringLiteral("32&53&3a&"), {3, 2, 5, 3, 3, 10}},
        CodeCase{
            "PartsPastTheSectionsIgnored", QStringLiteral("32&53&3A&FF&zz"), {3, 2, 5, 3, 3, 10}},
        CodeCase{"ADigitAboveTheLevelsSetsZero", QStringLiteral("62&53&4A&"), {0, 2, 5, 3, 0, 10}},
        CodeCase{
            "ABadCharacterClearsOnlyItsSection", QStringLiteral("32&5x&3A&"), {3, 2, 0, 0, 3, 10}},
        CodeCase{
            "AWrongLengthClearsOnlyItsSection", QStringLiteral("32&533&3A&"), {3, 2, 0, 0, 3, 10}},
        CodeCase{"AnEmptySectionIsCleared", QStringLiteral("32&&3A&"), {3, 2, 0, 0, 3, 10}},
        CodeCase{"TooFewSectionsChangeNothing", QStringLiteral("32&53"), {1, 1, 1, 1, 1, 1}},
        CodeCase{"EmptyChangesNothing", QString(), {1, 1, 1, 1, 1, 1}},
        CodeCase{"PrerequisitesAreNotChecked", QStringLiteral("00&50&10&"), {0, 0, 5, 0, 1, 0}}),
    CaseName());

TEST_F(AcademyTest, TheCodeIsWrittenOnlyOnceTheSectionsAreBuilt) {
    Academy academy;
    SetResearch(academy, Catalogue());
    Totals totals;
    EXPECT_FALSE(academy.RecalcProperties(totals));
    EXPECT_TRUE(academy.HasItems(QStringLiteral("00&00&01")));
    EXPECT_TRUE(academy.IsBuilt()) << "asking builds the sections";
    // The number of sections is right, but the first has three digits for two nodes and the others
    // have one.
    EXPECT_FALSE(academy.HasItems(QStringLiteral("000&0&1&")));
    EXPECT_FALSE(academy.HasItems(QStringLiteral("00&00")));
}

TEST_F(AcademyTest, CostsCountFromTheBaselineUpToTheCurrentLevel) {
    mAcademy.CodeApply(QStringLiteral("30&00&00&"));
    AcademyItemLevel total;
    mAcademy.CollectDependences(total);
    EXPECT_EQ(total.mFood, 100 + 200 + 300);
    EXPECT_EQ(total.mMight, 30);
    EXPECT_EQ(total.mTime, 60 + 120 + 180);
    EXPECT_EQ(total.mAcademyLevel, 3) << "the highest, not a sum";

    // Makes the current level 3 the baseline from which the later sums start: up to level 5 they
    // count 400 + 500.
    mAcademy.ResetDependences();
    total.Reset();
    mAcademy.CollectDependences(total);
    EXPECT_TRUE(total.EqualsTo(AcademyItemLevel())) << "nothing planned after a reset";

    mAcademy.SetLevel(Node(A), 5);
    total.Reset();
    mAcademy.CollectDependences(total);
    EXPECT_EQ(total.mFood, 400 + 500);
    mAcademy.SetLevel(Node(A), 1);
    total.Reset();
    mAcademy.CollectDependences(total);
    EXPECT_EQ(total.mFood, 0) << "below the baseline adds nothing";
}

TEST(AcademyItemLevel, EqualsComparesCountsValueAndPrerequisites) {
    AcademyItem node;
    AcademyItemLevel a;
    a.mFood = 5;
    a.mDependences = {{&node, 2}};
    AcademyItemLevel b = a;
    EXPECT_TRUE(a.EqualsTo(b));
    b.mDependences[0].mLevel = 3;
    EXPECT_FALSE(a.EqualsTo(b)) << "one prerequisite level differs";
    b.mDependences.clear();
    EXPECT_FALSE(a.EqualsTo(b)) << "a list on one side only";
    a.mDependences.clear();
    EXPECT_TRUE(a.EqualsTo(b)) << "two without prerequisites";
    b.mValue = 0.5f;
    EXPECT_FALSE(a.EqualsTo(b));
}

TEST(ResearchTime, TheBoostShortensTimesAndOnlyZeroTo5000Reads) {
    // The time is divided by 1 + boost / 100: 7200 / 2 = 3600, and 51000 / 51 = 1000.
    EXPECT_EQ(BoostedTime(7200, 100.0f), 3600) << "100 halves";
    EXPECT_EQ(BoostedTime(51000, 5000.0f), 51000 / 51) << "5000 divides by 51";
    EXPECT_EQ(BoostedTime(7201, 0.0f), 7201);
    EXPECT_EQ(ReadResearchBoost(QStringLiteral(" 12.5 ")), 12.5f);
    EXPECT_EQ(ReadResearchBoost(QStringLiteral("5e2")), 500.0f);
    EXPECT_EQ(ReadResearchBoost(QStringLiteral("5000")), 5000.0f);
    // 5000 still reads, so 5001 is the nearest whole number above the range. A decimal comma, an
    // overflowing 1e400 and nan are refused like plain text.
    for (const char* bad : {"5001", "-1", "", "12,5", "abc", "nan", "1e400"}) {
        EXPECT_FALSE(ReadResearchBoost(QString::fromLatin1(bad))) << bad;
    }
}

} // namespace
