#pragma once
// A player's vote on a counter lineup against an enemy lineup.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>

namespace protocol::messages {

/// App to server, never answered: the enemy lineup, the counter lineup (both masks as in
/// `ColliseumTeamsRequest`), whether the counter holds a donate hero as the app sees it, and the
/// vote, true for a like. A like of counter 992 against enemy 31 is 12 00 6C 00,
/// 1F 00 00 00 00 00 00 00, E0 03 00 00 00 00 00 00, 00, 01. The app sends nothing when the two
/// masks are equal.
struct TeamsLike {
    static constexpr EnumRpc Type = EnumRpc::TeamsLike;

    std::int64_t enemy = 0;
    std::int64_t team = 0;
    bool isDonate = false;
    bool isLike = true;

    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when a field is missing; bytes after them are left unread.
    static std::optional<TeamsLike> Read(Reader& in);

    bool operator==(const TeamsLike&) const = default;
};

} // namespace protocol::messages
