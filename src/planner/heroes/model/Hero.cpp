/*
 * Holds a hero's quality and answers bonus questions from the list it selects. mQuality indexes
 * mColoredParams unchecked, so each change made here keeps it within 0..4.
 */
#include "planner/heroes/model/Hero.h"

#include <algorithm>

void Hero::Clear(const RosterInputs& inputs) {
    if (!mLocked) {
        mQuality = std::clamp(inputs.mGlobalQuality, 0, sQualityCount - 1);
    }
    RosterEntry::Clear(inputs);
}

void Hero::OnQualityChanged(int newQuality, Fill fill) {
    if (mLocked && fill == Fill::Automatic) {
        return;
    }
    // A negative quality, such as -1, keeps the current one but still refreshes; 7 becomes 4.
    if (newQuality >= 0) {
        mQuality = std::min(newQuality, sQualityCount - 1);
    }
    Refresh();
}

const ItemProperties& Hero::GetParams() const {
    return mColoredParams[static_cast<std::size_t>(mQuality)];
}

float Hero::GetProperty(int id) const {
    return FirstValueOf(GetParams(), id);
}

void Hero::ApplyChunk(const code_fields::Parts& parts, CodeMode mode) {
    if (parts.size() > 1) {
        // In "0C@4@0" part 1 is the quality and part 2 the lock; a quality of 9 is out of range
        // and leaves the hero's own.
        if (const std::optional<int> quality =
                code_fields::ReadInRange(parts[1], 0, sQualityCount - 1)) {
            OnQualityChanged(*quality, Fill::Forced);
        }
    }
    if (mode == CodeMode::Planner) {
        SetLocked(parts.size() > 2 && code_fields::ReadFlag(parts[2]));
    }
}

void Hero::AppendChunk(QString& code) const {
    code_fields::AppendHexId(code, mId);
    code += u'@';
    // One character is enough only while qualities stay below 10.
    code += QChar(u'0' + mQuality);
    code += u'@';
    code += code_fields::Flag(mLocked);
}

void Hero::AddBonuses(Totals& totals) const {
    totals.Add(GetParams());
}
