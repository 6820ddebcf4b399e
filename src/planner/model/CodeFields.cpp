#include "planner/model/CodeFields.h"

#include "engine/NumberFormat.h"

namespace code_fields {

QString HexId(int id) {
    return QString::number(id, 16).toUpper().rightJustified(2, u'0');
}

std::optional<int> ReadHexId(const QString& text) {
    return engine::ParseHex(text);
}

std::optional<int> ReadInRange(const QString& text, int low, int high) {
    const std::optional<int> value = engine::ParseInt(text);
    if (value && *value >= low && *value <= high) {
        return value;
    }
    return std::nullopt;
}

bool ReadFlag(const QString& text) {
    const std::optional<int> value = engine::ParseInt(text);
    return value && *value > 0;
}

QChar Flag(bool on) {
    return on ? u'1' : u'0';
}

} // namespace code_fields
