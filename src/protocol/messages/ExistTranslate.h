#pragma once
// The question which translation of a line of the app's text tables players have submitted.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace protocol::messages {

/// App to server: the line, named by the target language id (the engine's numbering, 0 to 42),
/// the text section (0 to 10) and the entry number within the section's table. Entry 0 of section 0
/// in Russian is 0C 00 6E 00, 1E 00 00 00, 00 00 00 00, 00 00 00 00.
struct ExistTranslateRequest {
    static constexpr EnumRpc Type = EnumRpc::ExistTranslate;

    std::int32_t language = 0;
    std::int32_t section = 0;
    std::int32_t entry = 0;

    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when a field is missing; bytes after them are left unread.
    static std::optional<ExistTranslateRequest> Read(Reader& in);

    bool operator==(const ExistTranslateRequest&) const = default;
};

/// Server to app: the submitted translation of the line asked about, empty when there is none
/// (02 00 6E 00 00 00).
struct ExistTranslateReply {
    static constexpr EnumRpc Type = EnumRpc::ExistTranslate;

    std::string text{};

    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when the text is missing or unreadable.
    static std::optional<ExistTranslateReply> Read(Reader& in);

    bool operator==(const ExistTranslateReply&) const = default;
};

} // namespace protocol::messages
