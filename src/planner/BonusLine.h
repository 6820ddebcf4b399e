#pragma once
// The text of one bonus on a detail page (items, jewels, heroes, familiars): the property's name,
// its value with the unit, and what the bonus contributes to a filter. GuiBonusList puts them on
// screen.
#include "planner/model/FilterScore.h"
#include "planner/model/ItemProperty.h"

#include <QString>
#include <vector>

struct BonusLine {
    /// The property's display name followed by ": ".
    QString mName;
    /// The value as the totals show it, followed by the property's unit ("12.5%", "3").
    QString mValue;
    /// A filter entry matched the bonus: name and value are shown in bold.
    bool mIsFiltered = false;
    /// "(" weight ") " contribution, the weights joined by " + " when several entries count the
    /// bonus; empty when none does (the text is hidden).
    QString mContribution;
    /// What the bonus adds to the filter score (value x weights, not truncated).
    float mFilterValue = 0.0f;

    /// The line for `bonus`, counted by `parts` (FilterScore::PartsOf: every entry that counts
    /// it, an army-wide bonus once per entry it covers; none when no entry does). Flat
    /// properties show the contribution truncated to a whole number, percent ones with two
    /// decimals.
    static BonusLine Make(const ItemProperty& bonus, const std::vector<ScorePart>& parts);
};
