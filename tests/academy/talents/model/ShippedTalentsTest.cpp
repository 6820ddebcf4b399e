// The talent trees that ship with the app: they load, have the shape the planner is drawn for,
// values that grow level by level, a name in every language and a picture each.
#include "TalentFixture.h"
#include "planner/model/EnumItemProperty.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString kAssets = QStringLiteral(KORVANA_ASSETS_DIR);
// Each number picks one text file, talents_10.txt for instance, and all of them are opened in the
// name test below.
const int kLanguageIds[] = {10, 30, 34, 21, 15, 39, 28, 14, 38, 41, 40, 37, 1, 27};

// Loaded on the first call and kept for the other tests. EXPECT is used because ASSERT cannot
// stand in a lambda that returns a value; after a failed load the list is empty.
const std::vector<TalentRecord>& Shipped() {
    static const std::vector<TalentRecord> talents = [] {
        auto result = LoadTalentCatalogue(kAssets + QStringLiteral("/content/talents.json"));
        EXPECT_TRUE(result.IsOk()) << result.Error().toStdString();
        return result.IsOk() ? result.TakeValue() : std::vector<TalentRecord>{};
    }();
    return talents;
}

// Counts the steps up to the root, so a root gives 0 and a child of a child gives 2. It relies on
// mParent being null at the root.
int Depth(const Talent* talent) {
    int depth = 0;
    for (const Talent* up = talent; up->mParent; up = up->mParent) {
        ++depth;
    }
    return depth;
}

TEST(ShippedTalents, TwoTreesOfAtLeast25TalentsThreeToFourLevelsDeep) {
    TalentTrees trees;
    SetTalents(trees, Shipped());
    std::array<int, TalentTrees::kTreeCount> counts{};
    std::array<int, TalentTrees::kTreeCount> depths{};
    for (const Talent* talent : trees.Talents()) {
        // A talent is assigned to its tree by climbing to its root and comparing that with the
        // root of tree 0. Every other root counts as tree 1.
        const Talent* root = talent;
        while (root->mParent) {
            root = root->mParent;
        }
        const std::size_t tree = root == trees.Root(0) ? 0 : 1;
        ++counts[tree];
        // The added 1 turns steps into rows of the tree: a root alone is 1 deep, and a talent two
        // steps below it makes the tree 3 deep.
        depths[tree] = std::max(depths[tree], Depth(talent) + 1);
        EXPECT_GE(talent->LevelCount(), 1);
        EXPECT_LE(talent->LevelCount(), 10);
    }
    for (std::size_t tree = 0; tree < counts.size(); ++tree) {
        EXPECT_GE(counts[tree], 25) << "tree " << tree;
        EXPECT_GE(depths[tree], 3) << "tree " << tree;
        EXPECT_LE(depths[tree], 4) << "tree " << tree;
    }
}

TEST(ShippedTalents, ValuesAreWholeValuesThatGrowAtEveryLevel) {
    for (const TalentRecord& talent : Shipped()) {
        // Only flat properties are held to whole numbers; for the others a value such as 0.5 is
        // accepted.
        const bool flat = IsFlatProperty(static_cast<EnumItemProperty>(talent.mProperty));
        // Starts again for each talent, so the first level must be above 0 and each later one
        // above the level before it. Two equal levels fail.
        float previous = 0.0f;
        for (const float value : talent.mValues) {
            EXPECT_GT(value, previous) << "talent " << talent.mNameId;
            if (flat) {
                // trunc() cuts off the fraction, so 3.5 becomes 3 and no longer equals the value.
                EXPECT_EQ(value, std::trunc(value)) << "talent " << talent.mNameId;
            }
            previous = value;
        }
    }
}

TEST(ShippedTalents, EveryTalentHasANameInEveryLanguageAndAPicture) {
    std::set<int> pictures;
    for (const int language : kLanguageIds) {
        QFile file(kAssets + QStringLiteral("/Text/talents_%1.txt").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language;
        const QStringList names = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const TalentRecord& talent : Shipped()) {
            // The name id is used as a line number in the next line, so an id past the end has to
            // end the test here.
            ASSERT_LT(talent.mNameId, names.size()) << language;
            EXPECT_FALSE(names[talent.mNameId].isEmpty()) << language << " " << talent.mNameId;
        }
    }
    // The pictures do not depend on the language and get a loop of their own. Inside the language
    // loop, the second language would find every picture already in the set and fail.
    for (const TalentRecord& talent : Shipped()) {
        EXPECT_TRUE(QFile::exists(kAssets + QStringLiteral("/pictures/") +
                                  TalentPictureName(talent.mPicture)))
            << talent.mPicture;
        EXPECT_TRUE(pictures.insert(talent.mPicture).second) << "one picture per talent";
    }
}

} // namespace
