/*
 * Writes and reads one translated line: three 32-bit numbers, then the text.
 */
#include "protocol/messages/Translate.h"

namespace protocol::messages {

bool TranslateRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(language);
    out.WriteInt32(section);
    out.WriteInt32(entry);
    // The one field of variable size: two bytes of length, then the text, so the four bytes of
    // "Да" make a payload of 12 + 2 + 4 = 18.
    out.WriteString(text);
    return out.Finish();
}

std::optional<TranslateRequest> TranslateRequest::Read(Reader& in) {
    const auto readLanguage = in.ReadInt32();
    const auto readSection = in.ReadInt32();
    const auto readEntry = in.ReadInt32();
    auto readText = in.ReadString();
    if (!readLanguage || !readSection || !readEntry || !readText) {
        return std::nullopt;
    }
    return TranslateRequest{*readLanguage, *readSection, *readEntry, std::move(*readText)};
}

} // namespace protocol::messages
