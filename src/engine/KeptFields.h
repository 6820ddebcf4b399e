#pragma once
// A kept part made of the texts of input fields, as a page shows them (the calculators' counts):
// kept as a JSON array of the texts in field order (a field grouping its digits by its number in
// invariant form), and put back field by field, each written as if typed so the page recomputes
// as it does for typing. A kept array shorter than the fields leaves the rest as they are; a text
// that is no such array is ignored.
#include "engine/KeptParts.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace engine {

/// The part under `key` of `fields` (any widgets with a "text" property).
KeptParts::Part KeptFieldsPart(const QString& key, std::vector<QPointer<QWidget>> fields);

} // namespace engine
