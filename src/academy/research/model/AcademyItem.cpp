/*
 * Keeps planned research levels consistent between nodes that need one another. Init links the
 * nodes: a prerequisite or a parent stores in mDependences whom to tell when its level changes.
 * Raising goes from a node to what its levels need, through Unlock and its callers; lowering goes
 * the other way, with OnLevelChanged and OnParentLevelChanged calling each other. Init has to come
 * first, because a lowered node without links tells nobody. The bonus, code digit and planned
 * costs are all read from mCurLevel, mResetLevel and the level records.
 */
#include "academy/research/model/AcademyItem.h"

#include "planner/model/Filter.h"

#include <algorithm>

namespace {
/// A 32-bit sum that wraps instead of overflowing.
int32_t Add(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 + 1 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
} // namespace

bool AcademyItemLevelDependence::IsDisabled() const {
    // A prerequisite with no node counts as met. With mLevel 3, a node at 2 blocks and a node at 3
    // does not.
    return mParent && mParent->CurLevel() < mLevel;
}

bool AcademyItemLevel::IsDisabled() const {
    return std::any_of(mDependences.begin(), mDependences.end(),
                       [](const AcademyItemLevelDependence& need) { return need.IsDisabled(); });
}

void AcademyItemLevel::Reset() {
    *this = AcademyItemLevel();
}

void AcademyItemLevel::Init(const AcademyItemLevel& level) {
    *this = level;
}

void AcademyItemLevel::CollectDependences(const AcademyItemLevel& level) {
    // One academy building serves all levels, so its level is a maximum while costs are sums:
    // needs of 5 and 8 give 8, food of 100 and 200 gives 300.
    mAcademyLevel = std::max(mAcademyLevel, level.mAcademyLevel);
    mFood = Add(mFood, level.mFood);
    mStone = Add(mStone, level.mStone);
    mWood = Add(mWood, level.mWood);
    mOre = Add(mOre, level.mOre);
    mGold = Add(mGold, level.mGold);
    mMight = Add(mMight, level.mMight);
    mTime = Add(mTime, level.mTime);
    mAnima = Add(mAnima, level.mAnima);
    mArchaicTome = Add(mArchaicTome, level.mArchaicTome);
    mTechnolabes = Add(mTechnolabes, level.mTechnolabes);
}

bool AcademyItemLevel::EqualsTo(const AcademyItemLevel& level) const {
    const auto counts = [](const AcademyItemLevel& l) {
        return std::tuple(l.mAcademyLevel, l.mFood, l.mStone, l.mWood, l.mOre, l.mGold, l.mMight,
                          l.mTime, l.mAnima, l.mArchaicTome, l.mTechnolabes);
    };
    const auto sameNeed = [](const AcademyItemLevelDependence& a,
                             const AcademyItemLevelDependence& b) {
        return a.mParent == b.mParent && a.mLevel == b.mLevel;
    };
    // The four-iterator std::equal also compares lengths, so a list that is only the start of the
    // other is unequal.
    return counts(*this) == counts(level) && !(mValue < level.mValue) && !(mValue > level.mValue) &&
           std::equal(mDependences.begin(), mDependences.end(), level.mDependences.begin(),
                      level.mDependences.end(), sameNeed);
}

void AcademyItem::Init(AcademyTree* page, std::vector<AcademyItem*>& pageItems,
                       const std::function<void(const AcademyItem&)>& onMissingChild) {
    if (mIsRecalc) {
        return;
    }
    // Marked before the recursion, so a node reached again, even through itself, returns at once.
    mIsRecalc = true;
    mPage = page;
    // Listed before its children are visited, which gives the pre-order that code digits rely on.
    if (std::find(pageItems.begin(), pageItems.end(), this) == pageItems.end()) {
        pageItems.push_back(this);
    }
    for (const AcademyItemLevel& level : mLevels) {
        for (const AcademyItemLevelDependence& need : level.mDependences) {
            mHasDependences = true;
            // The link is kept by the prerequisite, since its change is what matters here; several
            // levels needing the same node still leave one entry.
            need.mParent->AddDependence(this);
        }
    }
    Clear();
    for (AcademyItem* child : mChildrens) {
        if (!child) {
            if (onMissingChild) {
                onMissingChild(*this);
            }
            continue;
        }
        child->Init(page, pageItems, onMissingChild);
        // The child may already be linked through its own prerequisites; AddDependence drops the
        // duplicate.
        AddDependence(child);
    }
}

void AcademyItem::AddDependence(AcademyItem* dependent) {
    if (std::find(mDependences.begin(), mDependences.end(), dependent) == mDependences.end()) {
        mDependences.push_back(dependent);
    }
}

bool AcademyItem::IsDisabled() const {
    return mCurLevel < LevelCount() && mLevels[static_cast<std::size_t>(mCurLevel)].IsDisabled();
}

const std::vector<AcademyItemLevelDependence>& AcademyItem::GetNextDependences() const {
    // Static, so the reference returned at the top level stays valid after the call.
    static const std::vector<AcademyItemLevelDependence> kNone;
    return mCurLevel < LevelCount() ? mLevels[static_cast<std::size_t>(mCurLevel)].mDependences
                                    : kNone;
}

void AcademyItem::OnLevelChanged(int newLevel) {
    // Stored before anyone is told, because the dependents compare their needs with CurLevel().
    // Each further step of the recursion lowers some node's level, so it ends.
    mCurLevel = newLevel;
    for (AcademyItem* dependent : mDependences) {
        dependent->OnParentLevelChanged();
    }
}

void AcademyItem::OnParentLevelChanged() {
    // Element i describes level i + 1, so the first blocked element leaves exactly i levels: at
    // level 5 with element 2 blocked, the node drops to 2.
    for (int i = 0; i < mCurLevel; ++i) {
        if (mLevels[static_cast<std::size_t>(i)].IsDisabled()) {
            OnLevelChanged(i);
            return;
        }
    }
}

void AcademyItem::Unlock(int level) {
    const int from = mCurLevel;
    if (from >= level) {
        return;
    }
    // Set before the prerequisites are visited, so nodes that need each other stop at the check
    // above. The walk still starts at the old level: from 2 to 4 it visits elements 2, 3 and 4.
    mCurLevel = level;
    // The level after the new one is included: its prerequisites are raised too, so the node is
    // not left blocked.
    for (int i = from; i <= level && i < LevelCount(); ++i) {
        for (const AcademyItemLevelDependence& need :
             mLevels[static_cast<std::size_t>(i)].mDependences) {
            need.mParent->Unlock(need.mLevel);
        }
    }
}

void AcademyItem::UnlockCurrent() {
    for (const AcademyItemLevelDependence& need : GetNextDependences()) {
        need.mParent->Unlock(need.mLevel);
    }
}

void AcademyItem::UnlockMax(TouchedPages* otherPages) {
    mCurLevel = LevelCount();
    // Levels already held are walked too, because levels read from a code may have unmet
    // prerequisites; Unlock returns at once for those that are met.
    for (const AcademyItemLevel& level : mLevels) {
        for (const AcademyItemLevelDependence& need : level.mDependences) {
            need.mParent->Unlock(need.mLevel);
            AcademyTree* page = need.mParent->mPage;
            if (otherPages && page && page != mPage &&
                std::find(otherPages->begin(), otherPages->end(), page) == otherPages->end()) {
                otherPages->push_back(page);
            }
        }
    }
}

void AcademyItem::ApplyFilter(int prop, bool army, TouchedPages* otherPages) {
    if (mProperty == static_cast<int>(EnumItemProperty::NONE)) {
        return;
    }
    if (prop == mProperty || (army && Filter::IsPropertyArmy(prop, mProperty))) {
        UnlockMax(otherPages);
    }
}

void AcademyItem::RecalcProperties(QString& code, Totals& totals) const {
    // Written even at level 0, so that every node keeps its position in the code.
    code += CodeDigit(mCurLevel);
    if (mCurLevel > 0 && mProperty != static_cast<int>(EnumItemProperty::NONE)) {
        totals.Add(ItemProperty{mProperty, GetValue()});
    }
}

float AcademyItem::GetValue() const {
    return mCurLevel > 0 ? mLevels[static_cast<std::size_t>(mCurLevel - 1)].mValue : 0.0f;
}

float AcademyItem::GetValueNext() const {
    return mCurLevel < LevelCount() ? mLevels[static_cast<std::size_t>(mCurLevel)].mValue : 0.0f;
}

void AcademyItem::CollectDependences(AcademyItemLevel& level) const {
    // With baseline 2 and current level 5 this adds elements 2 to 4, the costs of levels 3, 4 and
    // 5. A baseline at or above the current level adds nothing.
    for (int i = mResetLevel; i < mCurLevel; ++i) {
        level.CollectDependences(mLevels[static_cast<std::size_t>(i)]);
    }
}
