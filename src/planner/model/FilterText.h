#pragma once
// The filter list as text: PROPERTY:WEIGHT entries joined by commas, weights in whole tenths
// ("12:1.0,27:0.9"). The form korvana-build's --filter takes and the form the app keeps the
// player's filter in between runs.
#include "planner/model/Filter.h"

#include <QString>
#include <optional>
#include <utility>

/// `filter`'s entries in list order.
QString FilterToText(const Filter& filter);

/// A property a filter or a goal may name: a number 0..105 other than NONE. Nothing otherwise, with
/// the reason in `error`.
std::optional<int> ParseBonusProperty(const QString& text, QString& error);

/// One "PROPERTY:WEIGHT" entry: a property 0..105 other than NONE and a weight of 0.1 .. 1.0 in
/// whole tenths. Gives the property and the weight in tenths, or nothing with the reason in
/// `error` (quoting at most a short prefix of `text`).
std::optional<std::pair<int, int>> ParseFilterEntry(const QString& text, QString& error);
