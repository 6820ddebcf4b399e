#pragma once
// The login: the app's request and the server's reply, both of type GetUserInfo.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace protocol::messages {

// Every member has an initializer, `{}` included, so a designated initializer may name only the
// fields it sets without a missing-initializer warning.

/// The login request, app to server. A first login names no user (`userId` -1) and ends there; a
/// returning user adds the slot and login token of its previous login:
///
///     version, deviceId, deviceProof, userId [, slot, token   only when userId >= 0]
///
/// e.g. a first login of device "dev" with proof "ab": 11 00 64 00, 75 0C 00 00 (3189),
/// 03 00 64 65 76, 02 00 61 62, FF FF FF FF.
struct GetUserInfoRequest {
    static constexpr EnumRpc Type = EnumRpc::GetUserInfo;

    std::int32_t version = 0;
    /// Any stable text that names the device to the server.
    std::string deviceId{};
    /// Lower-case hex MD5 of the device-proof salt followed directly by the device id.
    std::string deviceProof{};
    std::int32_t userId = -1;
    /// On the wire only while `userId` is 0 or more, like `token`.
    std::int32_t slot = -1;
    std::string token{};

    /// Builds the whole frame in `out` (start, fields, finish); false when `out` failed (a string
    /// too long for the wire), and then nothing can be sent from it.
    bool Write(Writer& out) const;
    /// Reads the fields from a frame's payload. std::nullopt when one is missing or unreadable, and
    /// `in` then says why; bytes after the last field are left unread.
    static std::optional<GetUserInfoRequest> Read(Reader& in);
    /// Only the version, from a copy of `in`. It comes first and tells which client sent the rest,
    /// so a server can answer an older client's version even where its other fields differ.
    static std::optional<std::int32_t> ReadVersion(Reader in);

    bool operator==(const GetUserInfoRequest&) const = default;
};

/// The login reply, server to app: the user, the exchange's newest update stamp, the server's
/// protocol version and, last and optional, the login token:
///
///     userId, slot, sessionHash, unusedNumber1, unusedNumber2, unusedText,
///     newestExchangeStamp, serverVersion [, token]
struct GetUserInfoReply {
    static constexpr EnumRpc Type = EnumRpc::GetUserInfo;

    std::int32_t userId = -1;
    /// The user's slot on the server, which the app sends back at its next login.
    std::int32_t slot = -1;
    /// Issued at each login; the app stores it and never reads it.
    std::string sessionHash{};
    /// Three fields the app reads past; servers send 0, 0 and an empty text.
    std::int32_t unusedNumber1 = 0;
    std::int32_t unusedNumber2 = 0;
    std::string unusedText{};
    /// In server seconds; -1 while the exchange has recorded none.
    std::int32_t newestExchangeStamp = -1;
    std::int32_t serverVersion = 0;
    /// std::nullopt: the reply ends before it, as an older server's does.
    std::optional<std::string> token{};

    bool Write(Writer& out) const;
    /// As GetUserInfoRequest::Read. The token alone is optional: when it is missing or cannot be
    /// read it is absent, and `in` is left where the token would start, not failed.
    static std::optional<GetUserInfoReply> Read(Reader& in);

    bool operator==(const GetUserInfoReply&) const = default;
};

} // namespace protocol::messages
