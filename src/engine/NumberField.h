#pragma once
// Whole-number input fields (counts, might, price) that group their digits in the display
// language's style as the player types (1,250,000; German 1.250.000; French 1 250 000), while
// what is read from them stays in invariant form (1250000) for codes, settings and the wire.
// Typing, pasting a number grouped in any style and setting the text all regroup, the cursor
// staying after the same digit; Backspace and Delete over a separator remove the digit beyond it.
// Main thread only, like every widget.
#include <QString>

class QLineEdit;

namespace engine {

/// Makes `field` group its digits; it takes at most `maxDigits` digits (and a sign): digits past
/// them are dropped from the end, as a length limit cuts a text set or pasted. Its length limit
/// leaves room for the separators. The grouping belongs to the field.
void GroupDigitsAsTyped(QLineEdit* field, int maxDigits);
/// The number `field` holds, in invariant form (UngroupDigits of its text); the text of a field
/// that does not group. Empty for no field.
QString NumberText(const QLineEdit* field);
/// Regroups the text of every grouping field in the display default's style, as after a change
/// of language; no text-change signal is sent, since no number changes.
void RegroupNumberFields();

} // namespace engine
