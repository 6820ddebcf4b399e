#pragma once
// Checks of texts that come from outside.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text);

/// The length of the well-formed UTF-8 sequence at `at` of `text`, with its code point in
/// `point`; 0 when none starts there.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& point);

/// Whether `point` steers how text is shown instead of being shown: a C0 or C1 control, DEL, the
/// line and paragraph separators (U+2028, U+2029), or a bidirectional embedding, override or
/// isolate (U+202A to U+202E, U+2066 to U+2069). A terminal or a reader splitting lines acts on
/// them, and the app lays its texts out itself, so no text the server takes holds one but the line
/// feeds and tabs of a free text, and the operator's lists write every one as an escape.
bool IsControl(char32_t point);

/// `text` as one line that cannot steer a terminal or be split by any reader: every control
/// (IsControl) written as an escape (`\n`, `\t`, `\x1B`, `\u202E`), the backslash doubled, and a
/// byte that is not UTF-8 as `\xFF`.
std::string EscapedLine(std::string_view text);

/// `json`, a JSON text, with every control of its strings written as a `\u` escape: the C0
/// controls are escaped already, which leaves DEL, the C1 controls, the separators and the
/// bidirectional controls, which JSON allows raw but a terminal or a line reader acts on.
std::string EscapedJson(std::string_view json);

/// Whether `text` holds a control (IsControl), line feeds and tabs included.
bool HoldsControl(std::string_view text);

/// How a text the server takes may be laid out.
enum class TextLayout {
    /// One line (a table line, a planner code, a device id): no control at all.
    Line,
    /// A player's free text (a report, an offer's text): line feeds and tabs too.
    Paragraphs,
};

/// Why `text` is refused as a text of `minBytes` to `maxBytes` bytes of UTF-8 laid out as
/// `layout`; empty when it is taken. One rule for every text the server takes from a player.
std::string TextRefusal(std::string_view text, std::size_t minBytes, std::size_t maxBytes,
                        TextLayout layout);

} // namespace server
