// The research content loader: a well-formed file gives its sections and nodes, and each rule a
// file can break is refused naming the file and entry.
#include "academy/research/model/AcademyContent.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// `needs` goes between the brackets as raw JSON, so the default gives `"needs": []` and a filled
// one holds whole need objects. The spelling and spacing here matter to the refusal cases below:
// they look up pieces such as `"food": 10` and `"wood": 3,` as plain text.
QString Level(const char* needs = "") {
    return QStringLiteral(R"({"value": 1.5, "academy": 2, "food": 10, "stone": 0, "wood": 3,
        "ore": 0, "gold": 0, "might": 1, "time": 60, "anima": 0, "tomes": 4, "technolabes": 0,
        "needs": [%1]})")
        .arg(QString::fromLatin1(needs));
}

/// Two sections: node 0 (two levels) with child 1 on page 3, node 2 on page 4 needing node 1.
QString File() {
    // The three-argument arg() fills %1, %2 and %3 in one pass, and %1 stands twice, so node 0
    // gets two equal levels. LevelTheNodeDoesNotHave relies on that count when it asks for level 3
    // of a node "which has 2". Ids run on across the sections: node 2 is the first node of the
    // second one.
    return QStringLiteral(R"({"sections": [
        {"page": 3, "title": 5, "top": [0], "nodes": [
            {"id": 0, "name": 0, "picture": 0, "property": 0, "children": [1], "levels": [%1, %1]},
            {"id": 1, "name": 1, "picture": 1, "property": 97, "children": [null], "levels": [%2]}]},
        {"page": 4, "title": 6, "top": [2], "nodes": [
            {"id": 2, "name": 2, "picture": 2, "property": 27, "children": [], "levels": [%3]}]}]})")
        .arg(Level(), Level(R"({"node": 0, "level": 1})"), Level(R"({"node": 1, "level": 1})"));
}

TEST(ResearchContent, ReadsSectionsNodesLevelsAndPrerequisites) {
    const auto result = ParseResearchCatalogue(File().toUtf8(), QStringLiteral("academy.json"));
    ASSERT_TRUE(result.IsOk()) << result.Error().toStdString();
    const ResearchCatalogue& catalogue = result.Value();
    ASSERT_EQ(catalogue.mNodes.size(), 3u);
    ASSERT_EQ(catalogue.mSections.size(), 2u);
    EXPECT_EQ(catalogue.mSections[1].mPage, 4);
    EXPECT_EQ(catalogue.mSections[1].mTitleId, 6);
    const AcademyItemLevel& level = catalogue.mNodes[0].mLevels[1].mLevel;
    EXPECT_EQ(level.mValue, 1.5f);
    EXPECT_EQ(level.mAcademyLevel, 2);
    EXPECT_EQ(level.mWood, 3);
    EXPECT_EQ(level.mArchaicTome, 4);
    EXPECT_EQ(catalogue.mNodes[1].mChildren, (std::vector<std::optional<int32_t>>{std::nullopt}))
        << "a missing entry keeps its place";

    // The records are now turned into a live academy, to show that the indices in the file become
    // links between items.
    Academy academy;
    SetResearch(academy, catalogue);
    int missing = 0;
    // The handler has to be in place before CodeApply, because that call is what reports node 1's
    // null child here.
    academy.mOnMissingChild = [&missing](const AcademyItem&) { ++missing; };
    // One digit per node and an ampersand after each section: node 0 goes to 2, node 1 to 1 and
    // node 2 to 1.
    academy.CodeApply(QStringLiteral("21&1&"));
    EXPECT_EQ(missing, 1);
    // Node 2's need was written as `"node": 1`. It must end up as the very item that stands second
    // on the other page, not an equal copy, or raising one would not be seen by the other.
    EXPECT_EQ(academy.Trees()[1]->Items()[0]->mLevels[0].mDependences[0].mParent,
              academy.Trees()[0]->Items()[1]);
}

// One edit to the good file and the complete message it must cause. The message is compared whole,
// so a change of wording in the loader has to be repeated here.
struct BadCase {
    std::string name;
    const char* from;
    const char* to;
    const char* error;
};
using table_cases::PrintTo;

class ResearchContentErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ResearchContentErrorTest, IsRefusedNamingTheFileAndEntry) {
    // The file with the first `from` made `to`.
    QString file = File();
    const QString from = QString::fromLatin1(GetParam().from);
    // If `from` no longer occurs in File(), the edit would not happen, so the assertion below
    // stops the case and prints the text it searched for.
    const qsizetype at = file.indexOf(from);
    ASSERT_GE(at, 0) << GetParam().from;
    // Replaces by position, so later copies of the same text stay as they were. `"food": 10`
    // stands in all four levels, and only node 0's first one becomes -1, which is why that message
    // says levels[0] of node 0.
    file.replace(at, from.size(), QString::fromLatin1(GetParam().to));
    const auto result = ParseResearchCatalogue(file.toUtf8(), QStringLiteral("a.json"));
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error(), QString::fromLatin1(GetParam().error));
}

// Each `from` is picked so that its first occurrence lies in the entry the message names: `"node":
// 1, "level": 1` occurs only in node 2, and the first `"needs": []` belongs to node 0.
// MissingCount also removes the comma after the field, so the rest is still valid JSON and the
// refusal is about the missing field, not the syntax.
INSTANTIATE_TEST_SUITE_P(
    Files, ResearchContentErrorTest,
    ::testing::Values(
        BadCase{"DanglingPrerequisite", R"("node": 1, "level": 1)", R"("node": 9, "level": 1)",
                "a.json: node 2: levels[0]: node 9 does not exist"},
        BadCase{"LevelTheNodeDoesNotHave", R"("node": 0, "level": 1)", R"("node": 0, "level": 3)",
                "a.json: node 1: levels[0]: needs level 3 of node 0, which has 2"},
        // Node 0's first level: 0 needs 2, 2 needs 1, 1 needs 0.
        BadCase{"CycleInPrerequisites", R"("needs": [])", R"("needs": [{"node": 2, "level": 1}])",
                "a.json: node 0: its prerequisites lead back to it"},
        BadCase{"ANodeNeedsItself", R"("node": 1, "level": 1)", R"("node": 2, "level": 1)",
                "a.json: node 2: levels[0]: a node cannot need itself"},
        BadCase{"ChildOfAnotherSection", R"("children": [1])", R"("children": [2])",
                "a.json: node 0: child 2 is no other node of its section"},
        BadCase{"UnderNoTopNode", R"("children": [1])", R"("children": [])",
                "a.json: node 1: under no top node of its section"},
        BadCase{"TopNodeDrawnUnderAnother", R"("top": [0])", R"("top": [0, 1])",
                "a.json: section 0: top node 1 is no node of the section, or is drawn under "
                "another"},
        BadCase{"NotASectionPage", R"("page": 4)", R"("page": 15)",
                "a.json: section 1: page 15 is no academy section page"},
        BadCase{"APageTwice", R"("page": 4)", R"("page": 3)",
                "a.json: section 1: page 3 appears twice"},
        BadCase{"IdNotItsPosition", R"("id": 2)", R"("id": 5)",
                "a.json: node 2: id must equal its position 2 among all nodes"},
        BadCase{"NegativeCost", R"("food": 10)", R"("food": -1)",
                "a.json: node 0: levels[0]: food -1 out of range 0..2147483647"},
        BadCase{"MissingCount", R"("wood": 3,)", "",
                "a.json: node 0: levels[0]: missing field \"wood\""}),
    CaseName());

TEST(ResearchContent, ANodeHasOneToFifteenLevels) {
    QString levels = Level();
    // One level to start with and 15 more from the loop make 16.
    for (int k = 1; k < 16; ++k) {
        levels += u',' + Level();
    }
    QString file = File();
    // The search text includes `"property": 27`, which only node 2 has, so the other nodes keep
    // their levels. The 16 new levels go in front of the one already there, with the comma joining
    // them: 17 in all.
    file.replace(QStringLiteral(R"("property": 27, "children": [], "levels": [)"),
                 QStringLiteral(R"("property": 27, "children": [], "levels": [)") + levels + u',');
    const auto result = ParseResearchCatalogue(file.toUtf8(), QStringLiteral("a.json"));
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.Error(),
              QStringLiteral("a.json: node 2: holds 17 levels; a node has 1 to 15"));
}

} // namespace
