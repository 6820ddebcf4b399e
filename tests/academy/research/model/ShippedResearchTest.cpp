// The research that ships with the app: it loads, has the fourteen sections the academy page is
// drawn for, prerequisites across pages, costs the 32-bit totals hold, and a name in every
// language and a picture for each node.
#include "academy/research/model/AcademyContent.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

// The directory is a macro given from outside this source, and it must expand to a string literal
// for QStringLiteral to accept it.
const QString kAssets = QStringLiteral(KORVANA_ASSETS_DIR);
// These numbers are part of the names of the text files, as in academy_10.txt, so each one needs
// its file.
const int kLanguageIds[] = {10, 30, 34, 21, 15, 39, 28, 14, 38, 41, 40, 37, 1, 27};
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);

// The file is read once, on the first call, and the tests share the result by reference. A load
// error is recorded with EXPECT because ASSERT returns without a value and cannot be used in a
// lambda that has to return a catalogue. The callers then get an empty catalogue.
const ResearchCatalogue& Shipped() {
    static const ResearchCatalogue catalogue = [] {
        auto result = LoadResearchCatalogue(kAssets + QStringLiteral("/content/academy.json"));
        EXPECT_TRUE(result.IsOk()) << result.Error().toStdString();
        return result.IsOk() ? result.TakeValue() : ResearchCatalogue{};
    }();
    return catalogue;
}

TEST(ShippedResearch, FourteenSectionsOfEightTo25NodesWithOneToTenLevels) {
    Academy academy;
    SetResearch(academy, Shipped());
    // The pages get their items here, from the top nodes and children of the records, so the
    // counts below need this call first.
    academy.InitFirstTime();
    ASSERT_EQ(academy.Trees().size(), 14u);
    std::size_t nodes = 0;
    for (const AcademyTree* tree : academy.Trees()) {
        EXPECT_GE(tree->Items().size(), 8u) << tree->mType;
        EXPECT_LE(tree->Items().size(), 25u) << tree->mType;
        nodes += tree->Items().size();
        for (const AcademyItem* item : tree->Items()) {
            EXPECT_GE(item->LevelCount(), 1);
            EXPECT_LE(item->LevelCount(), 10);
        }
    }
    // The items on the pages against the records in the file: a node left off its page, or listed
    // twice, makes the two numbers differ.
    EXPECT_EQ(nodes, Shipped().mNodes.size()) << "every node is drawn on its page";
}

TEST(ShippedResearch, PrerequisitesCrossPagesAndSomeNodesRaiseNothing) {
    Academy academy;
    SetResearch(academy, Shipped());
    academy.InitFirstTime();
    int crossing = 0;
    int none = 0;
    for (const AcademyTree* tree : academy.Trees()) {
        for (const AcademyItem* item : tree->Items()) {
            none += item->mProperty == kNone ? 1 : 0;
            for (const AcademyItemLevel& level : item->mLevels) {
                for (const AcademyItemLevelDependence& need : level.mDependences) {
                    // Counted once for each need of each level, so a node whose levels all need
                    // the same node on another page adds one per level.
                    crossing += need.mParent->Page() != tree ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GE(crossing, 20);
    EXPECT_GE(none, 2);
}

TEST(ShippedResearch, TimesRunFromMinutesToDaysAndEveryTotalFits32Bits) {
    AcademyItemLevel all;
    // Starting from the largest int and from 0 lets the first level set both ends.
    int shortest = std::numeric_limits<int>::max();
    int longest = 0;
    for (const ResearchNodeRecord& node : Shipped().mNodes) {
        for (const ResearchLevelRecord& level : node.mLevels) {
            shortest = std::min(shortest, level.mLevel.mTime);
            longest = std::max(longest, level.mLevel.mTime);
            // A copy of the sums before this level is added. The loader refuses negative costs, so
            // a running sum may stay equal or grow, and a smaller one means that it no longer
            // fits. The total takes every level of every node, the most a plan can hold.
            const AcademyItemLevel before = all;
            all.CollectDependences(level.mLevel);
            EXPECT_GE(all.mFood, before.mFood) << "no sum wraps";
            EXPECT_GE(all.mOre, before.mOre);
            EXPECT_GE(all.mGold, before.mGold);
            EXPECT_GE(all.mTime, before.mTime);
        }
    }
    EXPECT_LT(shortest, 3600);
    // 3 * 86400 seconds are three days; the line before asks for at least one level under an hour.
    EXPECT_GT(longest, 3 * 86400);
}

TEST(ShippedResearch, EveryNodeHasANameInEveryLanguageAndAPictureOfItsOwn) {
    for (const int language : kLanguageIds) {
        QFile file(kAssets + QStringLiteral("/Text/academy_%1.txt").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        // A name id is a line number in this file, counted from 0, so adding or removing a line
        // shifts the names of all nodes after it.
        const QStringList names = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const ResearchNodeRecord& node : Shipped().mNodes) {
            // Has to stop the test when it fails, since the next line uses the id as an index into
            // the list.
            ASSERT_LT(node.mNameId, names.size()) << language;
            EXPECT_FALSE(names[node.mNameId].isEmpty()) << language << " " << node.mNameId;
        }
    }
    std::set<int> pictures;
    for (const ResearchNodeRecord& node : Shipped().mNodes) {
        EXPECT_TRUE(QFile::exists(kAssets + QStringLiteral("/pictures/") +
                                  ResearchPictureName(node.mPicture)));
        // insert() reports false in `second` when the number is already in the set, so two nodes
        // that share a picture fail here.
        EXPECT_TRUE(pictures.insert(node.mPicture).second);
    }
}

} // namespace
