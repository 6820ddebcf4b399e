#pragma once
// The fields every build code is made of, written and read the same way by every planner: ids in
// upper-case hexadecimal with at least two digits, decimal numbers, and lock flags "1" and "0".
// Reading is lenient: a field that does not read gives nothing, and the planner's reader ignores
// it. Fields are read as views of the code's text, so reading a code copies none of it.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace code_fields {

/// The parts of a chunk, split at "@", as views of the code's text.
using Parts = QList<QStringView>;

/// Appends `id` (0 or more) as a code writes it: "0C" for 12, "1A3" for 419.
void AppendHexId(QString& code, int id);
/// An id as codes write it, read with the fixed culture: hexadecimal digits of either case, white
/// space around them, no sign or prefix; nothing otherwise.
std::optional<int> ReadHexId(QStringView text);
/// A decimal field (device culture: sign and white space allowed) within `low`..`high`, else
/// nothing.
std::optional<int> ReadInRange(QStringView text, int low, int high);
/// A lock flag: set when the field reads as a decimal integer above 0.
bool ReadFlag(QStringView text);
QChar Flag(bool on);

} // namespace code_fields
