#pragma once
// What the totals panel lists when it shows more than the build's totals: beside each row the
// change a candidate would make (the preview) and the value of a pinned build. A row is listed
// while any of the three is above zero: the build's own rows first, largest first as always, then
// the rows only the preview or the pinned build has, largest first. Values are compared as they
// are shown (kShownSignificantDigits), so a difference below what a row shows is no difference.
#include "planner/model/Totals.h"

#include <optional>
#include <vector>

struct TotalsTableRow {
    int mProperty = 0;
    double mValue = 0.0;
    /// The total with the candidate taken; nothing without a preview.
    std::optional<double> mPreview;
    /// The pinned build's total; nothing without a pinned build.
    std::optional<double> mPinned;

    /// The preview's change of the row; 0 without a preview or when it changes nothing shown.
    double Change() const;
    /// The current value less the pinned one; 0 without a pinned build.
    double PinnedDifference() const;
};

/// The rows of `current` with `preview` and `pinned` beside them (either may be missing); with
/// `onlyDifferences` and a pinned build, only the rows whose value differs from the pinned one.
std::vector<TotalsTableRow> TotalsTableRows(const Totals& current, const Totals* preview,
                                            const Totals* pinned, bool onlyDifferences);

/// `a` and `b` read the same in a row.
bool ShowsEqual(double a, double b);
