#pragma once
// The arena's question: which counter lineups have players found against an enemy lineup?

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace protocol::messages {

// A lineup is a set of heroes as a 64-bit mask: hero h is bit (h mod 64), so hero 63 makes the
// mask negative. A mask of 0 names no lineup.

/// App to server: the enemy lineup, and whether lineups holding a donate hero are left out. The
/// enemy of heroes 0 to 4 without donate lineups is 09 00 7A 00, 1F 00 00 00 00 00 00 00, 01.
struct ColliseumTeamsRequest {
    static constexpr EnumRpc Type = EnumRpc::ColliseumTeams;

    std::int64_t enemy = 0;
    bool isNotDonate = true;

    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when either field is missing; bytes after them are left
    /// unread.
    static std::optional<ColliseumTeamsRequest> Read(Reader& in);

    bool operator==(const ColliseumTeamsRequest&) const = default;
};

/// One counter lineup of an answer, with the votes players gave it.
struct CounterLineup {
    std::int64_t team = 0;
    std::int32_t likes = 0;
    std::int32_t dislikes = 0;

    bool operator==(const CounterLineup&) const = default;
};

/// Server to app: the enemy lineup asked about, then its counters, best first, each as
/// `team, likes, dislikes` (64, 32 and 32 bits), ended by a team of 0. With no counters the
/// enemy 31 is 10 00 7A 00, 1F 00 00 00 00 00 00 00, 00 00 00 00 00 00 00 00.
struct ColliseumTeamsReply {
    static constexpr EnumRpc Type = EnumRpc::ColliseumTeams;

    std::int64_t enemy = 0;
    std::vector<CounterLineup> counters{};

    /// False, with nothing to send, when a counter's team is 0 (it would end the list early) or
    /// the list is longer than a frame holds.
    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when the payload ends before the closing 0; bytes after it
    /// are left unread.
    static std::optional<ColliseumTeamsReply> Read(Reader& in);

    bool operator==(const ColliseumTeamsReply&) const = default;
};

} // namespace protocol::messages
