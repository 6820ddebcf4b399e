#pragma once
// The arena's votes, kept between runs.

#include "protocol/messages/ColliseumTeams.h"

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
/// the call returns. Calls come from the server thread only. Each call clears `LastError()` first;
/// a failing call returns false, changes nothing and leaves `LastError()` saying why.
class ArenaStore {
public:
    virtual ~ArenaStore() = default;

    /// Every counter voted on against `enemy`, in no particular order, replacing what `counters`
    /// held (its room is kept).
    virtual bool Counters(std::int64_t enemy,
                          std::vector<protocol::messages::CounterLineup>& counters) = 0;
    /// Records `userId`'s vote on `team` against `enemy`.
    virtual bool RecordVote(std::int32_t userId, std::int64_t enemy, std::int64_t team,
                            Vote vote) = 0;

    virtual const std::string& LastError() const = 0;
};

} // namespace server
