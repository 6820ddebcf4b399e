/*
 * Carries an entry's inclusion, lock and score through clearing and filtering; each change of
 * inclusion or lock ends in Refresh, even when the value stays the same.
 */
#include "planner/model/RosterEntry.h"

namespace {
// Content ids stay below this, so that the empty-filter score 1000 - id orders by id.
constexpr float kEmptyFilterBase = 1000.0f;
} // namespace

void RosterEntry::Clear(const RosterInputs& inputs) {
    mImportance = 0.0f;
    if (!mLocked) {
        SetVisible(!mIsDonate || !inputs.mFilter.mSwitches.mHideDonateItems);
    }
}

void RosterEntry::ApplyFilter(const RosterInputs& inputs) {
    Clear(inputs);
    if (!mIsVisible) {
        return;
    }
    const Filter& filter = inputs.mFilter;
    // Without a filter, id 7 scores 993 and id 8 scores 992, so a largest-first ranking puts id 7
    // ahead.
    mImportance = filter.IsEmpty() ? kEmptyFilterBase - static_cast<float>(mId)
                                   : filter.Score([this](int p) { return GetProperty(p); });
    if (!mLocked) {
        SetVisible(mImportance > 0.0f);
    }
}

void RosterEntry::SetVisible(bool isVisible) {
    mIsVisible = isVisible;
    Refresh();
}

void RosterEntry::SetLocked(bool isLocked) {
    mLocked = isLocked;
    Refresh();
}

void RosterEntry::Refresh() const {
    // Calling an empty std::function throws, so an entry without a subscriber is skipped.
    if (mOnChanged) {
        mOnChanged();
    }
}
