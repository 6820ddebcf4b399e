/*
 * Turns the login request and the login reply into frames and back. Each writer starts the frame,
 * puts the fields in wire order and finishes it; each reader takes them in that same order, so a
 * change to one side has to be made to the other. The readers fill a local message and return it
 * only once its required fields were read, so a caller gets no half-filled one. What may be absent
 * differs: in the request the sign of `userId` decides about slot and token, while in the reply
 * the reader simply tries for a token after the last required field.
 */
#include "protocol/messages/GetUserInfo.h"

namespace protocol::messages {

bool GetUserInfoRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(version);
    out.WriteString(deviceId);
    out.WriteString(deviceProof);
    out.WriteInt32(userId);
    // `Read` repeats this test on the value it received, so both must agree on where the frame
    // ends. User 0 counts as a returning user: 0 sends slot and token, -1 ends the frame here.
    if (userId >= 0) {
        out.WriteInt32(slot);
        out.WriteString(token);
    }
    return out.Finish();
}

std::optional<GetUserInfoRequest> GetUserInfoRequest::Read(Reader& in) {
    GetUserInfoRequest request;
    // Separate statements fix the order of the reads; as arguments of one call they could run in
    // any order.
    const auto readVersion = in.ReadInt32();
    auto readDevice = in.ReadString();
    auto readProof = in.ReadString();
    const auto readUser = in.ReadInt32();
    if (!readVersion || !readDevice || !readProof || !readUser) {
        return std::nullopt;
    }
    request.version = *readVersion;
    request.deviceId = std::move(*readDevice);
    request.deviceProof = std::move(*readProof);
    request.userId = *readUser;
    if (request.userId >= 0) {
        // For a negative `userId` this is skipped, and slot and token keep their defaults, -1 and
        // empty.
        const auto readSlot = in.ReadInt32();
        auto readToken = in.ReadString();
        if (!readSlot || !readToken) {
            return std::nullopt;
        }
        request.slot = *readSlot;
        request.token = std::move(*readToken);
    }
    return request;
}

// As the reader is taken by value, the caller can still pass its own to `Read`, which starts at
// the version again.
std::optional<std::int32_t> GetUserInfoRequest::ReadVersion(Reader in) {
    return in.ReadInt32();
}

bool GetUserInfoReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt32(userId);
    out.WriteInt32(slot);
    out.WriteString(sessionHash);
    out.WriteInt32(unusedNumber1);
    out.WriteInt32(unusedNumber2);
    out.WriteString(unusedText);
    out.WriteInt32(newestExchangeStamp);
    out.WriteInt32(serverVersion);
    // Tests presence, not content: an empty token is still written, as a string of length 0.
    if (token) {
        out.WriteString(*token);
    }
    return out.Finish();
}

std::optional<GetUserInfoReply> GetUserInfoReply::Read(Reader& in) {
    GetUserInfoReply reply;
    const auto readUser = in.ReadInt32();
    const auto readSlot = in.ReadInt32();
    auto readSession = in.ReadString();
    const auto readNumber1 = in.ReadInt32();
    const auto readNumber2 = in.ReadInt32();
    auto readText = in.ReadString();
    const auto readStamp = in.ReadInt32();
    const auto readVersion = in.ReadInt32();
    // A payload that ends after `newestExchangeStamp` is refused here; one that ends after
    // `serverVersion` passes and yields a reply without a token.
    if (!readUser || !readSlot || !readSession || !readNumber1 || !readNumber2 || !readText ||
        !readStamp || !readVersion) {
        return std::nullopt;
    }
    reply.userId = *readUser;
    reply.slot = *readSlot;
    reply.sessionHash = std::move(*readSession);
    reply.unusedNumber1 = *readNumber1;
    reply.unusedNumber2 = *readNumber2;
    reply.unusedText = std::move(*readText);
    reply.newestExchangeStamp = *readStamp;
    reply.serverVersion = *readVersion;
    // A failed read of the optional token must not fail the reader the caller goes on with.
    Reader tokenReader = in;
    if (auto readToken = tokenReader.ReadString()) {
        reply.token = std::move(*readToken);
        in = std::move(tokenReader);
    }
    return reply;
}

} // namespace protocol::messages
