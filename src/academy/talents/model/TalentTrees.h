#pragma once
// The two talent trees of the talent planner and their rules: the points in use, the filter fill
// that spends the points limit on the talents matching the filter, the level and unlock changes of
// the detail page, and the talent code both ways. The limit (the player level's talent points)
// comes in as an argument; a change made here never takes the points in use above it, a code may.
// Owns its talents. Views and the recompute of the totals subscribe to mOnChanged.
//
// The talent code lists the levels of the visited talents in pre-order over tree 1 and then tree
// 2, each as upper-case hexadecimal of at least two digits closed by ":"; the children of a talent
// at level 0 are not visited. Tree 1 with its root at 3 and two children at 0 and 5, tree 2's root
// at 0: "03:00:05:00:".
#include "academy/talents/model/Talent.h"
#include "planner/model/Filter.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class TalentTrees {
public:
    static constexpr int kTreeCount = 2;

    /// The talents in content order; a talent without a parent starts a tree (the first tree 1,
    /// the second tree 2) and children join their parents in this order. Replaces any talents the
    /// trees had; all levels 0. Parents must come before their children.
    void SetTalents(std::vector<std::unique_ptr<Talent>> talents);

    /// Every talent, in content order.
    const std::vector<Talent*>& Talents() const { return mTalents; }
    /// The root of tree 0 or 1; nullptr when the content has no such tree.
    Talent* Root(int tree) const { return mRoots[static_cast<std::size_t>(tree)]; }
    /// Talent points in use: the levels of both trees.
    int LevelsUsed() const { return mLevelsUsed; }

    /// Every talent to 0.
    void ResetTalents();
    /// Clears both trees and gives the talents matching each filter property (in list order)
    /// as many levels as the points up to `limit` allow, pre-order over tree 1 and then tree 2,
    /// unlocking the path to each when the points suffice; a talent whose path costs more is
    /// skipped with its subtree.
    void ApplyFilter(const Filter& filter, int limit);
    /// The detail page's slider: `talent` takes `wanted` (within 0..its level count), lowered to
    /// what the points up to `limit` allow when it is a raise; its locked descendants drop to 0.
    /// A locked talent keeps its level. Returns the level taken.
    int SetLevel(Talent& talent, int wanted, int limit);
    /// The detail page's unlock: raises the ancestors of `talent` to what its path needs; false
    /// and no change when it has no parent or the points up to `limit` do not suffice.
    bool Unlock(Talent& talent, int limit);

    /// Writes the talent code and adds the talents' values into `totals`.
    QString RecalcProperties(Totals& totals) const;
    /// What applying a code did.
    enum class CodeResult { Applied, Ignored, Cleared };
    /// Applies a talent code: empty, or a part that is not hexadecimal (or beyond 32 bits),
    /// changes nothing (Ignored); a value the trees cannot take (negative, above a talent's level
    /// count) clears both trees (Cleared). Parsing stops at the first empty part; a shorter code
    /// leaves the talents after it as they were, a longer one has its rest ignored. The points
    /// limit is not checked.
    CodeResult CodeApply(const QString& code);

    /// Each is told after every change of levels, in this order (the views, then the recompute).
    std::vector<std::function<void()>> mOnChanged;

private:
    /// Recounts the points in use and tells the views.
    void TalentChanged();
    /// The fill over the subtree of `talent` for one property.
    void ApplyFilter(Talent& talent, int property, bool army, int limit);

    std::vector<std::unique_ptr<Talent>> mOwned;
    std::vector<Talent*> mTalents;
    std::array<Talent*, kTreeCount> mRoots{};
    int mLevelsUsed = 0;
};
