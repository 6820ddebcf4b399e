#pragma once
// One talent of a talent tree: the property it raises, its whole value at each level (not an
// increment), the parent it hangs from with the parent's level that unlocks it, and its current
// level. A talent whose parent holds less than that level holds level 0 and shows as locked. The
// rules that move levels through the tree are here; the points limit comes in as an argument.
// Knows no widget: the trees tell their views after each change (TalentTrees::mOnChanged).
#include "planner/model/EnumItemProperty.h"
#include "planner/model/Totals.h"

#include <QString>
#include <cstddef>
#include <vector>

class Talent {
public:
    /// Whether a filter on `id` also fills a talent raising `myProp` (while the army switch is
    /// on): the army-wide attack, defence and health cover their five troop properties, traps
    /// included.
    static bool IsPropertyArmy(int id, int myProp);

    int LevelCount() const { return static_cast<int>(mValuePerLevel.size()); }
    /// The value at the current level; 0 at level 0.
    float GetValue() const;
    /// It has a parent that holds less than mParentLevel.
    bool IsLocked() const;
    bool IsFull() const { return mCurLevel == LevelCount(); }

    void AddChild(Talent* child) { mChildrens.push_back(child); }
    /// Level 0.
    void Clear() { mCurLevel = 0; }
    /// After the level changed: every child whose parent level is no longer met drops to 0, and
    /// so does everything below it.
    void OnLevelChanged();
    /// Drops to level 0 (with everything below) when the parent no longer holds mParentLevel.
    void OnParentLevelChanged();

    /// Called on the parent P of a talent to unlock, with `points` in use and `pointsNeeded` the
    /// talent's mParentLevel: climbs while an ancestor holds less than it must, adding what the
    /// raise costs to `points`; false as soon as `points` passes `limit`. On true `points` holds
    /// the points in use after the unlock.
    bool CheckUnlock(int& points, int pointsNeeded, int limit) const;
    /// Raises this talent to `pointsNeeded` and each ancestor to what its child needs, nearest
    /// first, stopping at the first that already holds enough.
    void Unlock(int pointsNeeded);
    /// Adds the levels of this talent and, while it holds any, of everything below it.
    void CalcLevelsUsed(int& levelsUsed) const;
    /// Appends this talent's level to the talent code ("X2" and ":") and adds its value into
    /// `totals`; the children follow while it holds a level.
    void RecalcProperties(QString& code, Totals& totals) const;
    /// Reads this talent and its subtree from the parsed code values at `counter` on. Past the end
    /// of `levels` the subtree keeps its levels; false (and levels partly set) for a value below 0
    /// or above the level count.
    bool SetupLevelFromCode(const std::vector<int>& levels, std::size_t& counter);

    Talent* mParent = nullptr;
    int mParentLevel = 0;
    int mProperty = static_cast<int>(EnumItemProperty::NONE);
    /// The whole value at level k + 1 is element k; its length is the level count.
    std::vector<float> mValuePerLevel;
    /// Line of the talent names table.
    int mNameId = 0;
    /// Which talent picture shows it.
    int mPicture = 0;
    int mCurLevel = 0;
    /// In content order, which the talent code follows.
    std::vector<Talent*> mChildrens;
};
