/*
 * Carries the question as three 32-bit numbers and the answer as one string. Both readers fetch
 * their fields in the order written and build the message only when none is missing.
 */
#include "protocol/messages/ExistTranslate.h"

namespace protocol::messages {

bool ExistTranslateRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(language);
    out.WriteInt32(section);
    out.WriteInt32(entry);
    return out.Finish();
}

std::optional<ExistTranslateRequest> ExistTranslateRequest::Read(Reader& in) {
    const auto readLanguage = in.ReadInt32();
    const auto readSection = in.ReadInt32();
    const auto readEntry = in.ReadInt32();
    if (!readLanguage || !readSection || !readEntry) {
        return std::nullopt;
    }
    return ExistTranslateRequest{*readLanguage, *readSection, *readEntry};
}

bool ExistTranslateReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteString(text);
    return out.Finish();
}

std::optional<ExistTranslateReply> ExistTranslateReply::Read(Reader& in) {
    // Not const, so that the text can be moved into the reply. An empty string still counts as
    // read: only std::nullopt means failure.
    auto readText = in.ReadString();
    if (!readText) {
        return std::nullopt;
    }
    return ExistTranslateReply{std::move(*readText)};
}

} // namespace protocol::messages
