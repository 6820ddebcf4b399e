/*
 * Holds the rules for which of a familiar's bonuses count and for its chunk of the familiar code.
 * WarBonus alone decides whether the war bonus counts; GetProperty, CountedBonuses and AddBonuses
 * all ask it, so a change there reaches lookup, scoring and totals together.
 */
#include "planner/familiars/model/Fam.h"

#include <algorithm>

namespace {
constexpr int kNone = static_cast<int>(EnumItemProperty::NONE);
} // namespace

// Values are not summed: with an own bonus of 5 and a war bonus of 3 for the same property the
// result is 5, though AddBonuses adds both.
float Fam::GetProperty(int id) const {
    const auto own = std::find_if(mParams.begin(), mParams.end(),
                                  [id](const ItemProperty& bonus) { return bonus.mType == id; });
    if (own != mParams.end()) {
        return own->mValue;
    }
    const ItemProperty* war = WarBonus();
    return war && war->mType == id ? war->mValue : 0.0f;
}

const ItemProperty* Fam::WarBonus() const {
    return mWarFamParam != EnumFamProperty::None && mWarParam.mType != kNone ? &mWarParam : nullptr;
}

ItemProperties Fam::CountedBonuses() const {
    ItemProperties bonuses = mParams;
    if (const ItemProperty* war = WarBonus()) {
        bonuses.push_back(*war);
    }
    return bonuses;
}

void Fam::ApplyChunk(const code_fields::Parts& parts, CodeMode mode) {
    if (mode == CodeMode::Planner) {
        // A chunk without a flag part leaves the familiar unlocked.
        SetLocked(parts.size() > 1 && code_fields::ReadFlag(parts[1]));
    }
}

void Fam::AppendChunk(QString& code) const {
    code_fields::AppendHexId(code, mId);
    code += u'@';
    code += code_fields::Flag(mLocked);
}

void Fam::AddBonuses(Totals& totals) const {
    for (const ItemProperty& bonus : mParams) {
        if (bonus.mType != kNone) {
            totals.Add(bonus);
        }
    }
    if (const ItemProperty* war = WarBonus()) {
        totals.Add(*war);
    }
}
