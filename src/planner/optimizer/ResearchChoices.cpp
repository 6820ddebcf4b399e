/*
 * Maps the academy's research to program columns and rows, and a solution back to node levels.
 * AddTo has to run first: it fills mNodes and mLevels, and the other two overrides walk those same
 * nodes and columns, so a column index keeps its meaning between them. ReadCurrent turns a node's
 * level into a run of ones, and Apply counts such a run back into a level. Apply also orders the
 * nodes by prerequisite, while the time budget is converted to unboosted seconds before it becomes
 * a row.
 */
#include "planner/optimizer/ResearchChoices.h"

#include "academy/research/model/ResearchTime.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_set>

namespace {
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);

/// What taking `node` from level `level` - 1 to `level` adds.
Totals LevelStepOf(const AcademyItem& node, int level) {
    // A node without a property still gets columns, since its levels cost something and can be
    // prerequisites of other nodes; they just add nothing.
    if (node.mProperty == kNone) {
        return Totals();
    }
    // Level k is stored at index k - 1, so the level below is at level - 2. With values 2, 5, 9,
    // level 3 reads 5 as `below` and adds 9 - 5 = 4; level 1 starts from 0.
    const float below = level > 1 ? node.mLevels[static_cast<std::size_t>(level - 2)].mValue : 0.0f;
    return LevelStep(node.mProperty, below,
                     node.mLevels[static_cast<std::size_t>(level - 1)].mValue);
}
} // namespace

ResearchChoices::ResearchChoices(Academy& academy, std::vector<ResearchBudget> budgets, float boost)
    : mAcademy(academy), mBudgets(std::move(budgets)), mBoost(boost) {
    mAcademy.InitFirstTime();
}

void ResearchChoices::AddTo(BuildProgram& program) {
    mNodes.clear();
    mLevels.clear();
    for (const AcademyTree* tree : mAcademy.Trees()) {
        for (AcademyItem* node : tree->Items()) {
            mLevels[node] = AddLevels(program, node->LevelCount(),
                                      [node](int level) { return LevelStepOf(*node, level); });
            mNodes.push_back(node);
        }
    }
    // A second pass, because a prerequisite may sit on a tree that comes later; its columns must
    // exist before a row can name them.
    for (const AcademyItem* node : mNodes) {
        const std::vector<int>& levels = mLevels[node];
        for (std::size_t k = 0; k < levels.size(); ++k) {
            for (const AcademyItemLevelDependence& need : node->mLevels[k].mDependences) {
                // A need below level 1 holds at once, and `needed - 1` below would wrap around for
                // 0.
                if (need.mLevel < 1) {
                    continue;
                }
                const auto parent = mLevels.find(need.mParent);
                const auto needed = static_cast<std::size_t>(need.mLevel);
                if (parent != mLevels.end() && needed <= parent->second.size()) {
                    // The level's column can be 1 only if the prerequisite's is. A need of parent
                    // level 3 uses parent column index 2.
                    program.AddRow({{levels[k], 1.0}, {parent->second[needed - 1], -1.0}},
                                   MipSense::AtMost, 0.0);
                } else {
                    // A prerequisite no node can meet.
                    program.AddRow({{levels[k], 1.0}}, MipSense::AtMost, 0.0);
                }
            }
        }
    }
    for (const ResearchBudget& budget : mBudgets) {
        AddBudget(program, budget);
    }
}

void ResearchChoices::AddBudget(BuildProgram& program, const ResearchBudget& budget) {
    std::vector<MipTerm> terms;
    for (const AcademyItem* node : mNodes) {
        const std::vector<int>& levels = mLevels[node];
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const qint64 count = CostCount(node->mLevels[k], budget.mCost);
            // The academy level doesn't add up, so there is no sum row: with a limit of 20, a
            // level that needs 21 is held at 0 by a row of its own.
            if (budget.mCost == ResearchCost::AcademyLevel) {
                if (count > budget.mLimit) {
                    program.AddRow({{levels[k], 1.0}}, MipSense::AtMost, 0.0);
                }
            } else if (count != 0) {
                terms.push_back({levels[k], static_cast<double>(count)});
            }
        }
    }
    if (budget.mCost != ResearchCost::AcademyLevel) {
        // The terms count unboosted seconds, so the limit is converted rather than the terms; the
        // boost then applies to the whole sum.
        const qint64 limit = budget.mCost == ResearchCost::Time
                                 ? TimeBeforeBoost(budget.mLimit, mBoost)
                                 : budget.mLimit;
        program.AddRow(std::move(terms), MipSense::AtMost, static_cast<double>(limit));
    }
}

qint64 ResearchChoices::TimeBeforeBoost(qint64 limit, float boost) {
    // The boosted time grows with the time, so the answer is found by halving the range; times
    // count in 32 bits.
    constexpr qint64 kLongest = std::numeric_limits<int>::max();
    // No time fits a negative limit. The -1 makes a row that even an empty choice, with sum 0,
    // fails.
    if (limit < 0) {
        return -1;
    }
    qint64 low = 0;
    qint64 high = kLongest;
    while (low < high) {
        // Rounded up so the range always shrinks: with low 4 and high 5 the middle is 5. Rounded
        // down it would be 4, and `low = middle` would loop forever.
        const qint64 middle = low + (high - low + 1) / 2;
        if (BoostedTime(static_cast<int>(middle), boost) <= limit) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void ResearchChoices::ReadCurrent(std::vector<double>& values) const {
    for (const AcademyItem* node : mNodes) {
        const std::vector<int>& levels = mLevels.at(node);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // Index k stands for level k + 1: a node at level 2 sets indexes 0 and 1 and clears
            // the rest.
            Set(values, levels[k], node->CurLevel() > static_cast<int>(k));
        }
    }
}

// Depth-first walk that appends a node after the prerequisites of all its levels, including levels
// the solution may not take.
std::vector<AcademyItem*> ResearchChoices::PrerequisitesFirst() const {
    std::vector<AcademyItem*> order;
    std::unordered_set<const AcademyItem*> visited;
    const std::function<void(AcademyItem*)> visit = [&](AcademyItem* node) {
        // Marked before its prerequisites are visited, so a shared one is listed once and a cycle
        // can't recurse endlessly.
        if (!visited.insert(node).second) {
            return;
        }
        for (const AcademyItemLevel& level : node->mLevels) {
            for (const AcademyItemLevelDependence& need : level.mDependences) {
                if (mLevels.count(need.mParent)) {
                    visit(need.mParent);
                }
            }
        }
        order.push_back(node);
    };
    for (AcademyItem* node : mNodes) {
        visit(node);
    }
    return order;
}

void ResearchChoices::Apply(const std::vector<double>& values) {
    for (AcademyItem* node : mNodes) {
        mAcademy.SetLevel(*node, 0);
    }
    // Raised with their prerequisites already in place, so no raise is refused as blocked.
    for (AcademyItem* node : PrerequisitesFirst()) {
        const std::vector<int>& levels = mLevels[node];
        // The rows from AddLevels let a level be taken only with the one below, so the taken
        // columns are the first ones and their count is the level.
        const auto level = std::count_if(levels.begin(), levels.end(),
                                         [&values](int column) { return IsTaken(values, column); });
        mAcademy.SetLevel(*node, static_cast<int>(level));
    }
}
