/*
 * Maps the talent trees to program columns and rows, and a solution back to talent levels. AddTo
 * fills mLevels, which ReadCurrent and Apply then use to find a talent's columns. Both AddTo and
 * Apply rely on Talents() listing parents before children.
 */
#include "planner/optimizer/TalentChoices.h"

#include <algorithm>

namespace {
/// What taking `talent` from level `level` - 1 to `level` adds.
Totals LevelStepOf(const Talent& talent, int level) {
    const auto& values = talent.mValuePerLevel;
    // Level k is at index k - 1; level 1 has nothing below it and starts from 0.
    const float below = level > 1 ? values[static_cast<std::size_t>(level - 2)] : 0.0f;
    return LevelStep(talent.mProperty, below, values[static_cast<std::size_t>(level - 1)]);
}
} // namespace

void TalentChoices::AddTo(BuildProgram& program) {
    mLevels.clear();
    std::vector<int> every;
    // Parents come before their children, so a parent's columns are there when a child needs them.
    for (const Talent* talent : mTrees.Talents()) {
        const std::vector<int>& levels = mLevels[talent] =
            AddLevels(program, talent->LevelCount(),
                      [talent](int level) { return LevelStepOf(*talent, level); });
        every.insert(every.end(), levels.begin(), levels.end());
        if (!talent->mParent || levels.empty()) {
            continue;
        }
        const std::vector<int>& parent = mLevels[talent->mParent];
        // A parent level of 0 still asks for level 1, thus parent[0]; a parent level of 3 asks for
        // parent[2].
        const auto needed = static_cast<std::size_t>(std::max(talent->mParentLevel, 1));
        if (needed <= parent.size()) {
            // Only the first level needs this row, as the higher ones depend on it through the
            // rows from AddLevels.
            program.AddRow({{levels.front(), 1.0}, {parent[needed - 1], -1.0}}, MipSense::AtMost,
                           0.0);
        } else {
            // The parent has too few levels, so the first level is held at 0 and the higher ones
            // with it.
            program.AddRow({{levels.front(), 1.0}}, MipSense::AtMost, 0.0);
        }
    }
    // Each column is one level and costs one point, so the plain sum is the points spent.
    program.AddRow(SumOf(every), MipSense::AtMost, mPointsLimit);
}

void TalentChoices::ReadCurrent(std::vector<double>& values) const {
    for (const auto& [talent, levels] : mLevels) {
        for (std::size_t k = 0; k < levels.size(); ++k) {
            Set(values, levels[k], talent->mCurLevel > static_cast<int>(k));
        }
    }
}

void TalentChoices::Apply(const std::vector<double>& values) {
    // Starting from no levels keeps the old build from using up points the new one needs.
    mTrees.ResetTalents();
    for (Talent* talent : mTrees.Talents()) {
        const std::vector<int>& levels = mLevels[talent];
        const auto level = std::count_if(levels.begin(), levels.end(),
                                         [&values](int column) { return IsTaken(values, column); });
        mTrees.SetLevel(*talent, static_cast<int>(level), mPointsLimit);
    }
}
