#pragma once
// The text of one bonus on a detail page (items, jewels, heroes, familiars): the property's name,
// its value with the unit, and what the bonus contributes to a filter. GuiBonusList puts them on
// screen.
#include "planner/model/Filter.h"
#include "planner/model/ItemProperty.h"

#include <QString>

struct BonusLine {
    /// The property's display name followed by ": ".
    QString mName;
    /// The value as the totals show it, followed by the property's unit ("12.5%", "3").
    QString mValue;
    /// A filter entry matched the bonus: name and value are shown in bold.
    bool mIsFiltered = false;
    /// "(" weight ") " contribution, empty when no filter entry matched (the text is hidden).
    QString mContribution;
    /// The contribution added to the page's filter total (value x weight, not truncated).
    float mFilterValue = 0.0f;

    /// The line for `bonus`: the first filter entry whose property is the bonus's, or (while the
    /// army switch is on) whose army-wide counterpart is, gives the weight. Flat properties show
    /// the contribution truncated to a whole number, percent ones with two decimals.
    static BonusLine Make(const ItemProperty& bonus, const Filter& filter);
};
