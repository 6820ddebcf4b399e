#pragma once
// The arena's votes, kept between runs.

#include "protocol/messages/ColliseumTeams.h"
#include "server/StoreResult.h"
#include "server/WriteCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

enum class Vote { Like, Dislike };

/// For each enemy lineup, the counter lineups players voted on with their likes and dislikes, and
/// each user's vote on each of them, behind an interface so another database can stand in.
///
/// A user has one vote per enemy and counter: the same vote again changes nothing, the other one
/// moves the vote (one like fewer, one dislike more, or back). Every change is committed before
/// the call returns (inside a turn of `WriteTurns`, with the turn's commit); a failing call changes
/// nothing, and each call's result says how that call went. Calls come from the server thread only.
class ArenaStore {
public:
    virtual ~ArenaStore() = default;

    /// Every counter voted on against `enemy`, in no particular order, replacing what `counters`
    /// held (its room is kept).
    virtual StoreStatus Counters(std::int64_t enemy,
                                 std::vector<protocol::messages::CounterLineup>& counters) = 0;
    /// Whether a vote on `team` against `enemy` keeps the enemy within `limit` counters: true when
    /// `team` is among them already or they are fewer than `limit`. Reads no more of them than
    /// that takes.
    virtual StoreResult<bool> HasRoomFor(std::int64_t enemy, std::int64_t team,
                                         std::uint32_t limit) = 0;
    /// Records `userId`'s vote on `team` against `enemy` when `admit` lets it (it may ask
    /// `HasRoomFor`); false when not.
    virtual StoreResult<bool> RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                                         Vote vote, const WriteCheck& admit = {}) = 0;
};

} // namespace server
