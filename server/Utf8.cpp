/*
 * Decodes UTF-8 strictly, one sequence at a time, and builds the checks and escapes of outside
 * text on that. Every byte is judged in DecodeAt. IsUtf8 and TextRefusal loop over it and stop at
 * the first bad byte, while the escapes and HoldsControl go through ForEachPoint, which reports a
 * bad byte and goes on behind it. No state is kept between calls.
 */
#include "server/Utf8.h"

#include <cstdint>
#include <cstdio>

namespace server {

// `at` must be below `text.size()`, since the lead byte is read unchecked. `point` is written only
// on success, so after a 0 it still holds what the caller had in it.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop reads the following bytes, so a sequence cut off by the end of the
    // text is refused, not read past.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 80 AE starts at 0x02, becomes 0x80, then 0x202E.
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length: a value below its entry would have fitted a shorter sequence. C0 80
    // decodes to 0, below 0x80, and is refused as overlong.
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    point = value;
    return length;
}

bool IsUtf8(std::string_view text) {
    char32_t point = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeAt(text, i, point);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

namespace {

std::string Hex(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// Calls `each` with every code point of `text` and its bytes, or with the code point of a byte
/// that starts no well-formed sequence and `valid` false.
template <typename Each> void ForEachPoint(std::string_view text, Each each) {
    char32_t point = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeAt(text, i, point);
        if (length == 0) {
            // Goes through unsigned char so that a byte such as 0xFF arrives as 255 even where
            // char is signed.
            each(static_cast<char32_t>(static_cast<unsigned char>(text[i])), text.substr(i, 1),
                 false);
            // Only one byte is skipped, so a good character right after a broken lead is kept: E2
            // 41 gives the bad byte E2, then `A`.
            ++i;
        } else {
            each(point, text.substr(i, length), true);
            i += length;
        }
    }
}

} // namespace

std::string EscapedLine(std::string_view text) {
    std::string escaped;
    ForEachPoint(text, [&](char32_t point, std::string_view bytes, bool valid) {
        if (!valid) {
            escaped += Hex("\\x%02X", static_cast<unsigned>(point));
        } else if (point == '\n') {
            escaped += "\\n";
        } else if (point == '\t') {
            escaped += "\\t";
        } else if (point == '\\') {
            // Doubled so that a backslash and an `n` typed in the text stay distinct from an
            // escaped line feed.
            escaped += "\\\\";
        } else if (IsControl(point)) {
            escaped += Hex(point < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(point));
        } else {
            escaped += bytes;
        }
    });
    return escaped;
}

std::string EscapedJson(std::string_view json) {
    std::string escaped;
    ForEachPoint(json, [&](char32_t point, std::string_view bytes, bool valid) {
        // Controls below 0x20 pass as they are, since in valid JSON they can only be whitespace
        // between tokens, where an escape would break the syntax. Four digits are enough, as no
        // control lies above U+2069.
        escaped += valid && IsControl(point) && point >= 0x20
                       ? Hex("\\u%04x", static_cast<unsigned>(point))
                       : std::string(bytes);
    });
    return escaped;
}

bool HoldsControl(std::string_view text) {
    bool holds = false;
    ForEachPoint(text, [&](char32_t point, std::string_view, bool valid) {
        holds = holds || (valid && IsControl(point));
    });
    return holds;
}

std::string TextRefusal(std::string_view text, std::size_t minBytes, std::size_t maxBytes,
                        TextLayout layout) {
    // Bounds count bytes, not characters, and both ends are allowed.
    if (text.size() < minBytes || text.size() > maxBytes) {
        return "a text of " + std::to_string(text.size()) + " bytes, not " +
               std::to_string(minBytes) + " to " + std::to_string(maxBytes);
    }
    char32_t point = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeAt(text, i, point);
        if (length == 0) {
            return "a text that is not UTF-8";
        }
        const bool breaks = point == '\n' || point == '\t';
        if (IsControl(point) && !(breaks && layout == TextLayout::Paragraphs)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
            return std::string("a text holding the control ") + name;
        }
        i += length;
    }
    return {};
}

} // namespace server
