/*
 * Carries an error code as one 32-bit integer. The cast back accepts unnamed numbers such as 4, so
 * callers must expect them.
 */
#include "protocol/messages/BadCommand.h"

namespace protocol::messages {

bool BadCommand::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(static_cast<std::int32_t>(code));
    return out.Finish();
}

std::optional<BadCommand> BadCommand::Read(Reader& in) {
    const auto readCode = in.ReadInt32();
    if (!readCode) {
        return std::nullopt;
    }
    return BadCommand{static_cast<EnumBadCommand>(*readCode)};
}

} // namespace protocol::messages
