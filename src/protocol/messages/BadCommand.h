#pragma once
// The server's error answer to a request.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <optional>

namespace protocol::messages {

/// Server to app: one 32-bit `EnumBadCommand` code, e.g. ServerIsBusy is 04 00 65 00 03 00 00 00.
/// Any 32-bit value reads as a code, named or not; bytes after it are left unread.
struct BadCommand {
    static constexpr EnumRpc Type = EnumRpc::BadCommand;

    EnumBadCommand code = EnumBadCommand::InnerError;

    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when the payload is too short for the code.
    static std::optional<BadCommand> Read(Reader& in);

    bool operator==(const BadCommand&) const = default;
};

} // namespace protocol::messages
