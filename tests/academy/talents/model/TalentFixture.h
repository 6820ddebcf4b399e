#pragma once
// Two small talent trees. Tree 1: A (infantry attack, 3 levels) with children B (army attack,
// 5 levels, needs A at 2) and C (army health, 4 levels, needs A at 1); B has D (cavalry attack,
// 2 levels, needs B at 3). Tree 2: E (construction speed, 2 levels) with F (cavalry attack, 10
// levels, needs E at 2). The code visits A, B, D, C, E, F.
#include "academy/talents/model/TalentContent.h"

#include <QString>
#include <vector>

namespace talent_fixture {

enum Id { A, B, C, D, E, F };

inline std::vector<TalentRecord> Records() {
    auto values = [](int levels) {
        std::vector<float> list;
        for (int k = 1; k <= levels; ++k) {
            list.push_back(static_cast<float>(k));
        }
        return list;
    };
    return {
        {0, 0, 12, -1, 0, values(3)}, {1, 1, 27, A, 2, values(5)}, {2, 2, 29, A, 1, values(4)},
        {3, 3, 14, B, 3, values(2)},  {4, 4, 0, -1, 0, values(2)}, {5, 5, 14, E, 2, values(10)},
    };
}

/// The trees' levels in content order, A to F.
inline std::vector<int> Levels(const TalentTrees& trees) {
    std::vector<int> levels;
    for (const Talent* talent : trees.Talents()) {
        levels.push_back(talent->mCurLevel);
    }
    return levels;
}

} // namespace talent_fixture
