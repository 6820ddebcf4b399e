// The talent content loader: what a well-formed file gives, and a named error for each rule a
// file can break.
#include "CaseName.h"
#include "TalentFixture.h"

#include <gtest/gtest.h>

namespace {

// Wraps already written entries in the one object the loader is given. Callers join several
// entries with commas themselves, so a test can leave out, reorder or damage one entry without
// touching the rest.
QByteArray File(const QString& talents) {
    return QStringLiteral("{\"talents\": [%1]}").arg(talents).toUtf8();
}

// A parent of -1 marks a root. Two values stand for the two levels, and 2.5 has an exact float
// form, so the tests may compare it with plain equality.
const QString kRoot = QStringLiteral(
    R"({"id": 0, "name": 4, "picture": 2, "property": 12, "parent": -1, "parent_level": 0,
        "levels": 2, "values": [1, 2.5]})");
// Needs its parent at level 2, the highest level kRoot has, so raising the number by one already
// falls outside the allowed 1..2.
const QString kChild = QStringLiteral(
    R"({"id": 1, "name": 5, "picture": 3, "property": 27, "parent": 0, "parent_level": 2,
        "levels": 1, "values": [4]})");
// Its id fits position 2 only. The cases that leave out kChild put it at position 1, where the id
// is wrong too, yet they expect the error of talent 0: the earlier entry must be reported.
const QString kSecondRoot = QStringLiteral(
    R"({"id": 2, "name": 6, "picture": 0, "property": 0, "parent": -1, "parent_level": 0,
        "levels": 1, "values": [1]})");

TEST(TalentContent, ReadsTheTalentsInFileOrder) {
    const auto result = ParseTalentCatalogue(File(kRoot + "," + kChild + "," + kSecondRoot),
                                             QStringLiteral("talents.json"));
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    const std::vector<TalentRecord>& talents = result.Value();
    ASSERT_EQ(talents.size(), 3u);
    EXPECT_EQ(talents[0].mNameId, 4);
    EXPECT_EQ(talents[0].mPicture, 2);
    EXPECT_EQ(talents[0].mValues, (std::vector<float>{1.0f, 2.5f}));
    EXPECT_EQ(talents[1].mParent, 0);
    EXPECT_EQ(talents[1].mParentLevel, 2);

    TalentTrees trees;
    SetTalents(trees, talents);
    EXPECT_EQ(trees.Root(0), trees.Talents()[0]);
    // Roots are counted among the parentless entries, so the second root is entry 2 and not entry
    // 1.
    EXPECT_EQ(trees.Root(1), trees.Talents()[2]);
    EXPECT_EQ(trees.Talents()[0]->mChildrens, std::vector<Talent*>{trees.Talents()[1]});
}

struct BadCase {
    std::string name;
    QString talents;
    const char* error;
};
using table_cases::PrintTo;

class TalentContentErrorTest : public ::testing::TestWithParam<BadCase> {};

// Compares the whole message, so a changed wording, file name, position or number fails the case.
TEST_P(TalentContentErrorTest, IsRefusedNamingTheFileAndEntry) {
    const auto result = ParseTalentCatalogue(File(GetParam().talents), QStringLiteral("t.json"));
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error(), QString::fromUtf8(GetParam().error));
}

// Works on its own copy, so the shared entries stay whole for the other cases. The text to replace
// must match the spacing of the entry exactly; otherwise nothing changes and the case loads a good
// entry. The closing quote in "parent" keeps the replacement away from "parent_level".
QString With(QString entry, const char* from, const char* to) {
    return entry.replace(QString::fromUtf8(from), QString::fromUtf8(to));
}

// Each case breaks one rule on purpose. In ParentAfterTheTalent, entry 1 names itself as parent,
// which shows that the parent's position must be strictly lower. In LevelCountMismatch only the
// level count changes, from 2 to 3, while the list still holds 1 and 2.5.
INSTANTIATE_TEST_SUITE_P(
    Files, TalentContentErrorTest,
    ::testing::Values(
        BadCase{"OneTree", kRoot + "," + kChild,
                "t.json: 1 talents without a parent; the planner has two trees"},
        BadCase{"IdNotItsPosition", With(kRoot, "\"id\": 0", "\"id\": 3") + "," + kSecondRoot,
                "t.json: talent 0: id must equal its position 0"},
        BadCase{"ParentAfterTheTalent",
                kRoot + "," + With(kChild, "\"parent\": 0", "\"parent\": 1") + "," + kSecondRoot,
                "t.json: talent 1: parent 1 must come before the talent"},
        BadCase{"DanglingParent",
                kRoot + "," + With(kChild, "\"parent\": 0", "\"parent\": 9") + "," + kSecondRoot,
                "t.json: talent 1: parent 9 must come before the talent"},
        BadCase{"ParentLevelAboveTheParentsLevels",
                kRoot + "," + With(kChild, "\"parent_level\": 2", "\"parent_level\": 3") + "," +
                    kSecondRoot,
                "t.json: talent 1: parent_level 3 outside the 1..2 levels of talent 0"},
        BadCase{"LevelCountMismatch",
                With(kRoot, "\"levels\": 2", "\"levels\": 3") + "," + kChild + "," + kSecondRoot,
                "t.json: talent 0: values holds 2 numbers, levels says 3"},
        BadCase{"NoneIsNoBonus",
                With(kRoot, "\"property\": 12", "\"property\": 97") + "," + kSecondRoot,
                "t.json: talent 0: property 97 (NONE) is not a bonus"},
        BadCase{"ValueNotANumber",
                With(kRoot, "[1, 2.5]", "[1, \"2\"]") + "," + kChild + "," + kSecondRoot,
                "t.json: talent 0: values[1] must be a number"},
        BadCase{"MissingField", With(kRoot, "\"picture\": 2, ", "") + "," + kSecondRoot,
                "t.json: talent 0: missing field \"picture\""}),
    CaseName());

} // namespace
