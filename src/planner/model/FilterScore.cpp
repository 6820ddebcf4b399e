/*
 * Scores a bonus list with the filter's own rule, then walks the entries again to record what each
 * one added. Both passes must keep the same conditions, or the parts stop adding up to the score.
 */
#include "planner/model/FilterScore.h"

namespace {
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
} // namespace

FilterScore FilterScore::Of(const ItemProperties& bonuses, const Filter& filter) {
    FilterScore scored;
    scored.mScore =
        filter.Score([&bonuses](int property) { return FirstValueOf(bonuses, property); });
    for (const FilterEntry& entry : filter.mEntries) {
        const int army =
            filter.mSwitches.mArmyProperties ? Filter::GetPropertyArmy(entry.mType) : kNone;
        // Own property first, then the army-wide one, as in Filter::Score: values 20 and 10 at
        // weight 0.5 give parts of 10 and 5, score 15.
        for (const int property : {entry.mType, army}) {
            const float value = property == kNone ? 0.0f : FirstValueOf(bonuses, property);
            if (value > 0.0f) {
                scored.mParts.push_back(
                    {{property, value}, entry.mImportance, value * entry.mImportance});
            }
        }
    }
    return scored;
}

std::vector<ScorePart> FilterScore::PartsOf(int property) const {
    std::vector<ScorePart> parts;
    for (const ScorePart& part : mParts) {
        if (part.mBonus.mType == property) {
            parts.push_back(part);
        }
    }
    return parts;
}
