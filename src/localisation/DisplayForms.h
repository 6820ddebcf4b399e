#pragma once
// The number and duration forms of the loaded language, for what the app shows: its decimal and
// group separators (German writes 87,4 %) and its units of time. Codes, settings and the wire keep
// their fixed forms; they never use the display default.
#include <QStringList>

class DisplayForms {
public:
    /// Words-table lines of the units of time, each a format around its count.
    static constexpr int kDays = 451;
    static constexpr int kHours = 452;
    static constexpr int kMinutes = 453;
    static constexpr int kSeconds = 454;

    /// Makes the forms of language `lang` the display default, the number fields regrouped in
    /// them; `words` is its words table as loaded, shaped for a right-to-left renderer when
    /// `rightToLeft`.
    static void Apply(int lang, const QStringList& words, bool rightToLeft);
};
