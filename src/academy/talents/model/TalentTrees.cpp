/*
 * Spends and counts the talent points over two trees. Each change follows one pattern: levels move
 * through the rules in Talent, then TalentChanged recounts mLevelsUsed from the roots and calls
 * the listeners, which therefore see a current count. The filter fill is the exception in between,
 * as it keeps mLevelsUsed as a running total until that recount. SetTalents calls no listener, so
 * whoever replaces the talents has to refresh the views.
 */
#include "academy/talents/model/TalentTrees.h"

#include "engine/NumberFormat.h"

#include <algorithm>

void TalentTrees::SetTalents(std::vector<std::unique_ptr<Talent>> talents) {
    // This destroys the former talents, so mTalents and mRoots point at nothing valid until they
    // are refilled below. No caller may keep a Talent pointer across this call.
    mOwned = std::move(talents);
    mTalents.clear();
    mRoots.fill(nullptr);
    std::size_t trees = 0;
    for (const std::unique_ptr<Talent>& talent : mOwned) {
        talent->Clear();
        talent->mChildrens.clear();
        mTalents.push_back(talent.get());
    }
    for (Talent* talent : mTalents) {
        if (talent->mParent) {
            talent->mParent->AddChild(talent);
        } else if (trees < mRoots.size()) {
            mRoots[trees++] = talent;
        }
    }
    mLevelsUsed = 0;
}

void TalentTrees::ResetTalents() {
    for (Talent* talent : mTalents) {
        talent->Clear();
    }
    TalentChanged();
}

void TalentTrees::TalentChanged() {
    mLevelsUsed = 0;
    for (const Talent* root : mRoots) {
        if (root) {
            root->CalcLevelsUsed(mLevelsUsed);
        }
    }
    for (const std::function<void()>& onChanged : mOnChanged) {
        onChanged();
    }
}

void TalentTrees::ApplyFilter(const Filter& filter, int limit) {
    for (Talent* talent : mTalents) {
        talent->Clear();
    }
    // The fill compares this count with the limit as it goes, so it has to start at 0. Entries
    // earlier in the filter get their points first.
    mLevelsUsed = 0;
    for (const FilterEntry& entry : filter.mEntries) {
        for (Talent* root : mRoots) {
            if (root) {
                ApplyFilter(*root, entry.mType, filter.mSwitches.mArmyProperties, limit);
            }
        }
    }
    TalentChanged();
}

void TalentTrees::ApplyFilter(Talent& talent, int property, bool army, int limit) {
    if (mLevelsUsed >= limit) {
        return;
    }
    const bool matches = property == talent.mProperty ||
                         (army && Talent::IsPropertyArmy(property, talent.mProperty));
    if (matches) {
        if (talent.mParent) {
            int points = mLevelsUsed;
            if (!talent.mParent->CheckUnlock(points, talent.mParentLevel, limit)) {
                // Skipping the subtree loses nothing: with a parent level of at least 1, which the
                // content checks ensure, a path to a talent further down includes this one and
                // costs more.
                return;
            }
            talent.mParent->Unlock(talent.mParentLevel);
            mLevelsUsed = points;
        }
        // A talent visited again for a later property keeps what it holds and takes what is
        // left on top, so a second match never lowers it.
        const int level = std::min(talent.LevelCount(), talent.mCurLevel + (limit - mLevelsUsed));
        // With a limit of 20, 12 points in use and a talent at 0 of 10, `level` is min(10, 0 + 8)
        // = 8 and the count reaches 20.
        mLevelsUsed += level - talent.mCurLevel;
        talent.mCurLevel = level;
        talent.OnLevelChanged();
        if (mLevelsUsed >= limit) {
            return;
        }
    }
    for (Talent* child : talent.mChildrens) {
        ApplyFilter(*child, property, army, limit);
    }
}

int TalentTrees::SetLevel(Talent& talent, int wanted, int limit) {
    if (talent.IsLocked()) {
        return talent.mCurLevel;
    }
    int level = std::clamp(wanted, 0, talent.LevelCount());
    if (level == talent.mCurLevel) {
        return level;
    }
    const int others = mLevelsUsed - talent.mCurLevel;
    // Lowering is always allowed, also from a code that left the trees above the limit.
    if (level > talent.mCurLevel && level + others > limit) {
        // With a limit of 50, 45 in use and this talent at 3 of 10, a wish for 10 gives others =
        // 42 and level 8. With 60 in use, limit - others is -7, and max() keeps the 3 instead of
        // turning a raise into a drop.
        level = std::max(talent.mCurLevel, limit - others);
    }
    if (level != talent.mCurLevel) {
        talent.mCurLevel = level;
        talent.OnLevelChanged();
        TalentChanged();
    }
    return level;
}

bool TalentTrees::Unlock(Talent& talent, int limit) {
    if (!talent.mParent) {
        return false;
    }
    // A copy, since CheckUnlock adds to it even when it then refuses.
    int points = mLevelsUsed;
    if (!talent.mParent->CheckUnlock(points, talent.mParentLevel, limit)) {
        return false;
    }
    talent.mParent->Unlock(talent.mParentLevel);
    TalentChanged();
    return true;
}

QString TalentTrees::RecalcProperties(Totals& totals) const {
    QString code;
    for (const Talent* root : mRoots) {
        if (root) {
            root->RecalcProperties(code, totals);
        }
    }
    return code;
}

TalentTrees::CodeResult TalentTrees::CodeApply(const QString& code) {
    if (code.isEmpty()) {
        return CodeResult::Ignored;
    }
    const QStringList parts = code.split(u':');
    std::vector<int> levels(static_cast<std::size_t>(parts.size()), 0);
    // The whole code is parsed before a level is touched, which is why a bad part can leave the
    // trees as they were.
    for (qsizetype i = 0; i < parts.size() && !parts[i].isEmpty(); ++i) {
        const std::optional<int> level = engine::ParseHex(parts[i]);
        if (!level) {
            return CodeResult::Ignored;
        }
        levels[static_cast<std::size_t>(i)] = *level;
    }
    // One counter runs through both trees, so tree 2 reads on where tree 1 stopped.
    std::size_t counter = 0;
    bool fits = true;
    for (Talent* root : mRoots) {
        if (fits && root) {
            fits = root->SetupLevelFromCode(levels, counter);
        }
    }
    if (!fits) {
        for (Talent* talent : mTalents) {
            talent->Clear();
        }
    }
    TalentChanged();
    return fits ? CodeResult::Applied : CodeResult::Cleared;
}
