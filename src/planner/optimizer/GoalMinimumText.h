#pragma once
// The minimums of the goals as the player types them and as they are kept. A typed minimum is
// read leniently: white space around it, the property's unit after it ("50 %") and a decimal
// comma are taken; what still does not read as a number above 0 counts as no minimum. The kept
// form lists each minimum as "property:value" in the invariant form, separated by ';'.
#include "planner/optimizer/BuildGoals.h"

#include <QString>
#include <optional>
#include <vector>

/// The minimum a typed text gives, its unit "%" after the number or before it (Turkish "%50");
/// nothing for an empty text or one that does not read.
std::optional<double> ReadTypedMinimum(const QString& text);

/// The kept form of `minimums`; empty when there are none.
QString KeptMinimumsText(const std::vector<GoalMinimum>& minimums);
/// The minimums of a kept text; an entry that does not read is left out.
std::vector<GoalMinimum> ReadKeptMinimums(const QString& text);
