#pragma once
// A small academy of three sections, two nodes each, in button order:
//   page 3: A (construction speed, 5 levels) with child A1 (NONE, 2 levels; level 1 needs A at 1);
//   page 4: B (army attack, 5 levels; level 5 needs A at 3) with child B1 (infantry attack, 3
//           levels; level 1 needs B at 1);
//   page 5: C (cavalry attack, 3 levels; level 1 needs B at 5) with child C1 (ranged attack, 10
//           levels).
// Level k of every node (1-based) costs 100 k food, 10 might, 60 k seconds and needs academy
// level k; its value is k.
#include "academy/research/model/AcademyContent.h"

#include <vector>

namespace research_fixture {

enum Id { A, A1, B, B1, C, C1 };

inline ResearchNodeRecord Node(int property, int levels,
                               std::vector<std::optional<int32_t>> children,
                               std::vector<std::pair<int, ResearchNeedRecord>> needs = {}) {
    ResearchNodeRecord node;
    node.mProperty = property;
    node.mChildren = std::move(children);
    for (int k = 1; k <= levels; ++k) {
        ResearchLevelRecord level;
        level.mLevel.mValue = static_cast<float>(k);
        level.mLevel.mFood = 100 * k;
        level.mLevel.mMight = 10;
        level.mLevel.mTime = 60 * k;
        level.mLevel.mAcademyLevel = k;
        for (const auto& [atLevel, need] : needs) {
            if (atLevel == k) {
                level.mNeeds.push_back(need);
            }
        }
        node.mLevels.push_back(level);
    }
    return node;
}

inline ResearchCatalogue Catalogue() {
    ResearchCatalogue catalogue;
    catalogue.mNodes = {
        Node(0, 5, {A1}),
        Node(97, 2, {}, {{1, {A, 1}}}),
        Node(27, 5, {B1}, {{5, {A, 3}}}),
        Node(12, 3, {}, {{1, {B, 1}}}),
        Node(14, 3, {C1}, {{1, {B, 5}}}),
        Node(13, 10, {}),
    };
    catalogue.mSections = {{3, 200, {A}}, {4, 201, {B}}, {5, 202, {C}}};
    return catalogue;
}

/// Every node's level, A to C1.
inline std::vector<int> Levels(const Academy& academy) {
    std::vector<int> levels;
    for (const AcademyTree* tree : academy.Trees()) {
        for (const AcademyItem* item : tree->Items()) {
            levels.push_back(item->CurLevel());
        }
    }
    return levels;
}

} // namespace research_fixture
