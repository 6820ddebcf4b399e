#pragma once
// How a property's value reads: the general number form and the property's unit, "%" for the
// percentage properties and nothing for the twenty flat ones.
#include <QString>

/// "%" for a percentage property; empty for a flat one and for numbers outside 0..105.
QString PropertyUnit(int property);
/// Significant digits a bonus or total is shown with: enough for any sum of the content's values,
/// few enough that the double sum of 32-bit floats reads as its decimal value.
constexpr int kShownSignificantDigits = 6;
/// A bonus or total as the app shows it ("12.5%", "3"; German "12,5 %"), in the general form with
/// at most kShownSignificantDigits and the display language's percent sign
/// (engine::WithPercentSign).
QString FormatPropertyValue(int property, double value);
/// A signed change as the totals show it: "+1.2%", "−0.4%" (a true minus sign), German "+1,2 %".
QString FormatPropertyChange(int property, double change);
