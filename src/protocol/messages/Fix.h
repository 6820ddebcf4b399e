#pragma once
// A player's report of a wrong value in the app's game data.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace protocol::messages {

/// App to server: the page the report is about (its `EnumPage` number), the item on it (-1 when
/// the report names no item), the language id of the texts the app shows, and the report text.
/// One character "x" from the heroes page in English is 0F 00 6B 00, 0F 00 00 00, FF FF FF FF,
/// 0A 00 00 00, 01 00 78.
struct FixRequest {
    static constexpr EnumRpc Type = EnumRpc::Fix;
    /// The longest text the lobby keeps, in UTF-8 bytes (a paragraph or two); the app's form takes
    /// no more, so a report is never refused for its length after the form has gone.
    static constexpr std::size_t MaxTextBytes = 2000;

    std::int32_t page = 0;
    std::int32_t itemId = -1;
    std::int32_t language = 0;
    std::string text{};

    /// False, with nothing to send, when the text is too long for the wire.
    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when a field is missing or unreadable; the text's bytes come
    /// as they were sent, not validated. Bytes after the text are left unread.
    static std::optional<FixRequest> Read(Reader& in);

    bool operator==(const FixRequest&) const = default;
};

/// Server to app once the report is kept: 00 00 6B 00.
using FixReply = Acknowledgement<EnumRpc::Fix>;

} // namespace protocol::messages
