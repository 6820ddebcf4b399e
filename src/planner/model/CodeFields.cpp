/*
 * Writes and reads the single fields of build codes; unreadable numbers come back as nothing and
 * unreadable flags as false.
 */
#include "planner/model/CodeFields.h"

#include "engine/NumberFormat.h"

namespace code_fields {

void AppendHexId(QString& code, int id) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // Written into a small buffer, so a chunk costs no string of its own.
    char16_t digits[8];
    int count = 0;
    // Digits come out lowest first and are appended in reverse: 12 gives C, then the padding 0,
    // and reads "0C". Eight places hold any 32-bit value.
    for (auto value = static_cast<quint32>(id); value != 0 || count < 2; value >>= 4) {
        digits[count++] = kDigits[value & 0xF];
    }
    while (count > 0) {
        code += QChar(digits[--count]);
    }
}

std::optional<int> ReadHexId(QStringView text) {
    return engine::ParseHex(text);
}

std::optional<int> ReadInRange(QStringView text, int low, int high) {
    const std::optional<int> value = engine::ParseInt(text);
    if (value && *value >= low && *value <= high) {
        return value;
    }
    return std::nullopt;
}

bool ReadFlag(QStringView text) {
    const std::optional<int> value = engine::ParseInt(text);
    // "2" counts as set; "0", "-1" and text that is no number do not.
    return value && *value > 0;
}

QChar Flag(bool on) {
    return on ? u'1' : u'0';
}

} // namespace code_fields
