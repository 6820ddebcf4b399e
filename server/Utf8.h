#pragma once
// Checks of texts that come from outside.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(std::string_view text);

/// Whether `text` holds a control character (below 0x20, or 0x7F), other than those `allowed`
/// names.
bool HasControlCharacter(std::string_view text, std::string_view allowed = {});

/// Why `text` is refused as a player's text of 1 to `maxBytes` bytes of UTF-8 without control
/// characters but those `allowed` names; empty when it is taken.
std::string PlayerTextRefusal(std::string_view text, std::size_t maxBytes,
                              std::string_view allowed = {});

} // namespace server
