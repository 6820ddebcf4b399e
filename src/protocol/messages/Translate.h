#pragma once
// A player's translation of one line of the app's text tables.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "protocol/messages/RequestShapes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace protocol::messages {

/// App to server: the line (as in `ExistTranslateRequest`) and its new translation. Entry 5 of
/// section 0 in Russian (30) as "Да" is 12 00 6D 00, 1E 00 00 00, 00 00 00 00, 05 00 00 00, 04 00
/// D0 94 D0 B0.
struct TranslateRequest {
    static constexpr EnumRpc Type = EnumRpc::Translate;

    std::int32_t language = 0;
    std::int32_t section = 0;
    std::int32_t entry = 0;
    std::string text{};

    /// False, with nothing to send, when the text is too long for the wire.
    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when a field is missing or unreadable; the text's bytes come
    /// as they were sent, not validated. Bytes after the text are left unread.
    static std::optional<TranslateRequest> Read(Reader& in);

    bool operator==(const TranslateRequest&) const = default;
};

/// Server to app once the translation is kept: 00 00 6D 00.
using TranslateReply = Acknowledgement<EnumRpc::Translate>;

} // namespace protocol::messages
