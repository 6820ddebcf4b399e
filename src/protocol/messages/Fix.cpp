/*
 * Carries a report as three 32-bit numbers and a closing text, read back in the same order.
 */
#include "protocol/messages/Fix.h"

namespace protocol::messages {

bool FixRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(page);
    out.WriteInt32(itemId);
    out.WriteInt32(language);
    // `MaxTextBytes` plays no part here: 2001 bytes still go out, and the wire's string limit
    // applies.
    out.WriteString(text);
    return out.Finish();
}

std::optional<FixRequest> FixRequest::Read(Reader& in) {
    const auto readPage = in.ReadInt32();
    const auto readItem = in.ReadInt32();
    const auto readLanguage = in.ReadInt32();
    auto readText = in.ReadString();
    if (!readPage || !readItem || !readLanguage || !readText) {
        return std::nullopt;
    }
    return FixRequest{*readPage, *readItem, *readLanguage, std::move(*readText)};
}

} // namespace protocol::messages
