/*
 * Judges outside text by decoding its bytes, and turns the checks into a reason for refusal. The
 * length is checked first, so the two scans that follow run over at most `maxBytes` bytes.
 */
#include "server/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace server {

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte's high bits give the sequence length and its low bits start the code
        // point. For C3 A9, 0x03 shifted by six and joined with 0x29 gives U+00E9.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) cannot start a character, nor can 0xF8 and above.
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by sequence length: C0 80 decodes to 0, below the 0x80 that needs two bytes, so
        // it is refused as overlong.
        constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool HasControlCharacter(std::string_view text, std::string_view allowed) {
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes of multi-byte characters are 0x80 or more, so testing single bytes does not
        // mistake them for controls.
        if ((byte < 0x20 || byte == 0x7F) && allowed.find(ch) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string PlayerTextRefusal(std::string_view text, std::size_t maxBytes,
                              std::string_view allowed) {
    if (text.empty() || text.size() > maxBytes) {
        return "a text of " + std::to_string(text.size()) + " bytes, not 1 to " +
               std::to_string(maxBytes);
    }
    if (!IsUtf8(text) || HasControlCharacter(text, allowed)) {
        return "a text that is not UTF-8 or holds control characters";
    }
    return {};
}

} // namespace server
