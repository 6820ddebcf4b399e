#pragma once
// The research nodes of the academy and their levels.
//
// A level (AcademyItemLevel): the bonus the node gives while it holds this level (the whole value,
// not an increment), the academy building level it needs, its costs (resources, might, time,
// anima, archaic tomes, technolabes) and its prerequisites (other nodes that must hold a level
// first, on any page). The same record adds up the costs of planned levels for the totals panel.
// Counts are 32-bit as the content gives them; sums wrap at 32 bits like the game's own.
//
// A node (AcademyItem): one research of an academy section: the property it raises (NONE for a node
// that gives no listed bonus), its levels, the nodes drawn below it on its page, and the level it
// holds now with the baseline the totals panel counts from (the levels the player already owns).
// The rules that keep prerequisites met are here: raising a node raises what it needs, on any page,
// and lowering one lowers what depends on it. Knows no widget; the academy tells the views.
//
// Level numbering: a node at level c holds levels 1..c; element c of mLevels (while c < n) is the
// next level, element c - 1 the one it holds (its value is the node's bonus).
#include "planner/model/EnumItemProperty.h"
#include "planner/model/Totals.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class AcademyItem;
class AcademyTree;

/// The section pages a change reached, each once in the order reached: they show again and
/// recompute.
using TouchedPages = std::vector<AcademyTree*>;

/// A prerequisite: `mParent` must hold at least `mLevel`.
struct AcademyItemLevelDependence {
    AcademyItem* mParent = nullptr;
    int32_t mLevel = 0;

    /// The prerequisite is not met: its node holds less than mLevel.
    bool IsDisabled() const;
};

struct AcademyItemLevel {
    std::vector<AcademyItemLevelDependence> mDependences;
    float mValue = 0.0f;
    int32_t mAcademyLevel = 0;
    int32_t mFood = 0;
    int32_t mStone = 0;
    int32_t mWood = 0;
    int32_t mOre = 0;
    int32_t mGold = 0;
    int32_t mMight = 0;
    /// Seconds, before any research boost.
    int32_t mTime = 0;
    int32_t mAnima = 0;
    int32_t mArchaicTome = 0;
    int32_t mTechnolabes = 0;

    /// Some prerequisite is not met.
    bool IsDisabled() const;
    /// Value and counts 0, no prerequisites.
    void Reset();
    /// Takes the value, counts and prerequisites of `level`.
    void Init(const AcademyItemLevel& level);
    /// Adds `level`'s costs into this record (the highest academy level stays); the value is not
    /// touched.
    void CollectDependences(const AcademyItemLevel& level);
    /// The same academy level, counts, value and prerequisites (node and level, in order).
    bool EqualsTo(const AcademyItemLevel& level) const;
};

class AcademyItem {
public:
    int CurLevel() const { return mCurLevel; }
    AcademyTree* Page() const { return mPage; }
    bool HasDependences() const { return mHasDependences; }
    int LevelCount() const { return static_cast<int>(mLevels.size()); }

    /// Registers the node and, the first time, everything below it with `page`: the page's node
    /// list `pageItems` takes them in pre-order, each node becomes a dependent of its
    /// prerequisites (on any page) and of its parent. A missing child is left out and reported to
    /// `onMissingChild` with the node whose list holds it.
    void Init(AcademyTree* page, std::vector<AcademyItem*>& pageItems,
              const std::function<void(const AcademyItem&)>& onMissingChild);
    /// Adds `dependent` to the nodes told when this one changes, once.
    void AddDependence(AcademyItem* dependent);
    void ClearRecalc() { mIsRecalc = false; }

    /// The next level is blocked by a prerequisite that is not met; never at the top level.
    bool IsDisabled() const;
    /// The prerequisites of the next level; none at the top level.
    const std::vector<AcademyItemLevelDependence>& GetNextDependences() const;
    bool IsUsed() const { return mCurLevel > 0; }
    /// Level 0.
    void Clear() { mCurLevel = 0; }

    /// Sets the level to `newLevel`; the nodes that depend on this one keep only the levels whose
    /// prerequisites still hold.
    void OnLevelChanged(int newLevel);
    /// Drops to the last level whose prerequisites hold (when one below the current level does
    /// not), and passes the change on.
    void OnParentLevelChanged();
    /// Raises this node to `level` (never lowers it) and what the levels up to the one after it
    /// need, recursively; no display, no passing on.
    void Unlock(int level);
    /// Raises what the next level needs; the node's own level stays.
    void UnlockCurrent();
    /// Takes the node to its top level and raises everything its levels need; the pages of direct
    /// prerequisites on other pages are recorded in `otherPages` (when given).
    void UnlockMax(TouchedPages* otherPages);
    /// The filter fill for property `prop`: a node raising it (or, while `army` is on, an
    /// army-wide property covering it) goes to its top level; a NONE node never matches.
    void ApplyFilter(int prop, bool army, TouchedPages* otherPages);

    /// Appends the level as one upper-case hexadecimal digit and adds the value into `totals`.
    void RecalcProperties(QString& code, Totals& totals) const;
    /// The level read from a code: `level`, or 0 when it is above the level count.
    void SetupLevelFromCode(int level) { mCurLevel = LevelFromCode(level); }
    /// The baseline read from a baselines code, as a level from a code.
    void SetupBaselineFromCode(int level) { mResetLevel = LevelFromCode(level); }
    /// `level` as a code writes it: one upper-case hexadecimal digit (two from 16 on).
    static QString CodeDigit(int level) { return QString::number(level, 16).toUpper(); }

    /// The value at the level held (0 at level 0) and at the next one (0 at the top).
    float GetValue() const;
    float GetValueNext() const;

    /// Adds the levels from the baseline up to the current level into `level`.
    void CollectDependences(AcademyItemLevel& level) const;
    /// The current level becomes the baseline.
    void ResetDependences() { mResetLevel = mCurLevel; }
    /// `level` when the node has that many levels, else 0.
    int LevelFromCode(int level) const { return level > LevelCount() ? 0 : level; }

    int mProperty = static_cast<int>(EnumItemProperty::NONE);
    std::vector<AcademyItemLevel> mLevels;
    /// Line of the research names table.
    int mNameId = 0;
    /// Which research picture shows it.
    int mPicture = 0;
    /// The nodes drawn below it on its page; nullptr is a missing entry.
    std::vector<AcademyItem*> mChildrens;
    int mCurLevel = 0;
    int mResetLevel = 0;
    bool mHasDependences = false;
    AcademyTree* mPage = nullptr;
    bool mIsRecalc = false;
    /// Every node that needs this one, and its children; each once.
    std::vector<AcademyItem*> mDependences;
};
