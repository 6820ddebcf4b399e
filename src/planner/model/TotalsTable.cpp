/*
 * Lines up the current totals with those of a preview and a pinned build, one row per property.
 * The current build's rows keep their own order, and properties that only the other two have
 * follow in a second group. Differences go through ShowsEqual, so rounding noise neither shows as
 * a change nor keeps a row in the list of differences.
 */
#include "planner/model/TotalsTable.h"

#include "planner/model/PropertyText.h"

#include <algorithm>
#include <cmath>

bool ShowsEqual(double a, double b) {
    // Rounds by way of text to the six digits a row shows: 12.34568 and 12.34571 both become
    // 12.3457 and count as equal.
    const auto shown = [](double value) {
        return QString::number(value, 'g', kShownSignificantDigits).toDouble();
    };
    return shown(a) == shown(b);
}

double TotalsTableRow::Change() const {
    return mPreview && !ShowsEqual(*mPreview, mValue) ? *mPreview - mValue : 0.0;
}

double TotalsTableRow::PinnedDifference() const {
    // Returns exactly 0.0 when both values read the same; the onlyDifferences filter below relies
    // on that exact zero.
    return mPinned && !ShowsEqual(mValue, *mPinned) ? mValue - *mPinned : 0.0;
}

std::vector<TotalsTableRow> TotalsTableRows(const Totals& current, const Totals* preview,
                                            const Totals* pinned, bool onlyDifferences) {
    const auto rowOf = [&](int property) {
        TotalsTableRow row;
        row.mProperty = property;
        row.mValue = current.Value(property);
        if (preview) {
            row.mPreview = preview->Value(property);
        }
        if (pinned) {
            row.mPinned = pinned->Value(property);
        }
        return row;
    };
    std::vector<TotalsTableRow> rows;
    // Marks the properties that already have a row, so one found in several builds is listed once.
    std::vector<bool> listed(Totals::kCount, false);
    for (int property : current.ShownOrder()) {
        rows.push_back(rowOf(property));
        listed[static_cast<std::size_t>(property)] = true;
    }
    // The rows only a preview or the pinned build has, by the larger of their values.
    std::vector<TotalsTableRow> others;
    for (const Totals* other : {preview, pinned}) {
        if (!other) {
            continue;
        }
        for (int property : other->ShownOrder()) {
            if (!listed[static_cast<std::size_t>(property)]) {
                others.push_back(rowOf(property));
                listed[static_cast<std::size_t>(property)] = true;
            }
        }
    }
    // A row ranks by the better of its two values: preview 3 and pinned 8 rank as 8. Equal rows
    // stay as collected, the preview's before the pinned build's.
    const auto largest = [](const TotalsTableRow& row) {
        return std::max(row.mPreview.value_or(0.0), row.mPinned.value_or(0.0));
    };
    std::stable_sort(others.begin(), others.end(),
                     [&](const auto& a, const auto& b) { return largest(a) > largest(b); });
    rows.insert(rows.end(), others.begin(), others.end());
    // Without a pinned build every PinnedDifference is 0, and filtering would empty the table.
    if (onlyDifferences && pinned) {
        std::erase_if(rows,
                      [](const TotalsTableRow& row) { return row.PinnedDifference() == 0.0; });
    }
    return rows;
}
