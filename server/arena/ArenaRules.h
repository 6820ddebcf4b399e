#pragma once
// The arena's decisions, apart from the store and the wire: what a lineup is, and how counters
// are ranked.

#include "protocol/messages/ColliseumTeams.h"
#include "server/arena/ArenaHeroes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace server {

/// The settings lineups are judged by.
struct ArenaRules {
    ArenaHeroes heroes;
    /// Heroes in every lineup.
    int lineupSize = 5;
};

/// Whether `mask` is a lineup: exactly `lineupSize` heroes, each one the content has.
bool IsLineup(std::int64_t mask, const ArenaRules& rules);

/// Whether `mask` holds a donate hero.
bool HoldsDonateHero(std::int64_t mask, const ArenaHeroes& heroes);

/// The lower bound of the 95 % Wilson score interval of `likes` among `likes + dislikes`: how
/// good a counter is at least, given how few votes may be behind its share. 0 without votes.
double WilsonLowerBound(std::int32_t likes, std::int32_t dislikes);

/// Orders `counters` best first, by the lower bound, then by more likes, then by fewer dislikes
/// (among counters without likes), then by the smaller mask so that equal counters always come in
/// one order, and keeps the first `limit`.
void RankCounters(std::vector<protocol::messages::CounterLineup>& counters, std::size_t limit);

} // namespace server
