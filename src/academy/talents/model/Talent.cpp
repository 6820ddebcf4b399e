/*
 * Moves levels up and down a talent tree and turns them into code values and back. A drop travels
 * down: OnLevelChanged asks the children, and a child left locked clears itself and passes the
 * question on. An unlock travels up the parent pointers: CheckUnlock prices the path without
 * changing a level, then Unlock raises it. Nothing here keeps a count of the points in use, so the
 * caller has to recount after a change.
 */
#include "academy/talents/model/Talent.h"

bool Talent::IsPropertyArmy(int id, int myProp) {
    switch (myProp) {
    case static_cast<int>(EnumItemProperty::ARMY_ATK):
        return id >= 12 && id <= 16;
    case static_cast<int>(EnumItemProperty::ARMY_DEF):
        return id >= 17 && id <= 21;
    case static_cast<int>(EnumItemProperty::ARMY_MAX_HP):
        return id >= 22 && id <= 26;
    default:
        return false;
    }
}

float Talent::GetValue() const {
    return mCurLevel > 0 && mCurLevel <= LevelCount()
               ? mValuePerLevel[static_cast<std::size_t>(mCurLevel - 1)]
               : 0.0f;
}

bool Talent::IsLocked() const {
    return mParent && mParent->mCurLevel < mParentLevel;
}

void Talent::OnLevelChanged() {
    for (Talent* child : mChildrens) {
        child->OnParentLevelChanged();
    }
}

void Talent::OnParentLevelChanged() {
    if (!IsLocked()) {
        return;
    }
    Clear();
    for (Talent* child : mChildrens) {
        child->OnParentLevelChanged();
    }
}

// `points` grows even when the answer is false, so callers pass a copy. Example: the parent holds
// 0 and needs 5, its own parent holds 1 and needs 3, and 1 point is in use: 1 + 5 + 2 = 8,
// accepted at a limit of 8 and refused at 7.
bool Talent::CheckUnlock(int& points, int pointsNeeded, int limit) const {
    const Talent* parent = this;
    while (parent->mCurLevel < pointsNeeded) {
        points += pointsNeeded - parent->mCurLevel;
        if (points > limit) {
            return false;
        }
        if (!parent->mParent) {
            break;
        }
        pointsNeeded = parent->mParentLevel;
        parent = parent->mParent;
    }
    return true;
}

void Talent::Unlock(int pointsNeeded) {
    Talent* parent = this;
    while (parent->mCurLevel < pointsNeeded) {
        parent->mCurLevel = pointsNeeded;
        // The raised talent may still be locked here, as its own parent is raised in the next
        // turn. This call looks at the children alone, so the new level survives.
        parent->OnLevelChanged();
        if (!parent->mParent) {
            break;
        }
        pointsNeeded = parent->mParentLevel;
        parent = parent->mParent;
    }
}

void Talent::CalcLevelsUsed(int& levelsUsed) const {
    levelsUsed += mCurLevel;
    if (mCurLevel > 0) {
        for (const Talent* child : mChildrens) {
            child->CalcLevelsUsed(levelsUsed);
        }
    }
}

void Talent::RecalcProperties(QString& code, Totals& totals) const {
    code += QString::number(mCurLevel, 16).toUpper().rightJustified(2, u'0');
    code += u':';
    if (mCurLevel == 0) {
        return;
    }
    totals.Add(ItemProperty{mProperty, GetValue()});
    for (const Talent* child : mChildrens) {
        child->RecalcProperties(code, totals);
    }
}

bool Talent::SetupLevelFromCode(const std::vector<int>& levels, std::size_t& counter) {
    if (counter >= levels.size()) {
        return true;
    }
    const int level = levels[counter++];
    if (level < 0 || level > LevelCount()) {
        return false;
    }
    mCurLevel = level;
    OnLevelChanged();
    if (level == 0) {
        return true;
    }
    for (Talent* child : mChildrens) {
        if (!child->SetupLevelFromCode(levels, counter)) {
            return false;
        }
    }
    return true;
}
