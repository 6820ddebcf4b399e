#pragma once
// What a translation may hold, and which lines can be translated.

#include "protocol/messages/Translate.h"
#include "server/translations/ShippedTexts.h"
#include "server/translations/TranslationStore.h"

#include <cstddef>
#include <string>

namespace server {

struct TranslationLimits {
    /// A translation's text in UTF-8 bytes: longer than any shipped line.
    static constexpr std::size_t TextBytes = 1000;
};

/// Why `line` names no line that can be translated; empty when it does: a language id of the
/// engine's numbering (0 to 42), a section 0 to 10 and an entry of that section's shipped English
/// table.
std::string RefusalOf(const TextLine& line, const ShippedTexts& texts);

/// Why `translation` cannot be stored; empty when it can: its line as above with an English text
/// to translate (not an empty line), and a text of 1 to TextBytes bytes of UTF-8 without any
/// control (one line of a table holds no line feed).
std::string RefusalOf(const protocol::messages::TranslateRequest& translation,
                      const ShippedTexts& texts);

} // namespace server
