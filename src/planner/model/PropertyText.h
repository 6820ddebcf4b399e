#pragma once
// How a property's value reads: the general number form and the property's unit, "%" for the
// percentage properties and nothing for the twenty flat ones.
#include <QString>

/// "%" for a percentage property; empty for a flat one and for numbers outside 0..105.
QString PropertyUnit(int property);
/// A bonus or total as the app shows it ("12.5%", "3").
QString FormatPropertyValue(int property, float value);
