/*
 * Answers which counters beat an enemy lineup and records votes on them. Both handlers first read
 * the message, then refuse masks that are not lineups, and only then touch the store. A query
 * loads the counters, filters and ranks them, and writes the reply; a vote passes its limit check
 * into the store's write and stays unanswered when it is taken.
 */
#include "server/arena/ArenaHandlers.h"

#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/TeamsLike.h"
#include "server/HandlerOutcomes.h"
#include "server/arena/ArenaRules.h"

#include <algorithm>

namespace server {

namespace {

using protocol::EnumBadCommand;
using protocol::messages::ColliseumTeamsReply;
using protocol::messages::ColliseumTeamsRequest;
using protocol::messages::CounterLineup;
using protocol::messages::TeamsLike;

ArenaRules Rules(const FeatureServices& services) {
    return {services.heroes, services.config.arenaLineupSize};
}

} // namespace

Outcome HandleColliseumTeams(Request& request, const FeatureServices& services) {
    const auto asked = request.Read<ColliseumTeamsRequest>();
    if (!asked) {
        return Outcome::Malformed();
    }
    if (!IsLineup(asked->enemy, Rules(services))) {
        return Outcome::Refuse(EnumBadCommand::BadData);
    }
    ColliseumTeamsReply reply{.enemy = asked->enemy};
    if (const auto read = services.arena.Counters(asked->enemy, reply.counters); !read) {
        return StoreFailed("ColliseumTeams", request, services, read.Error());
    }
    // Filtering has to come before ranking, which cuts the list: with room for three and two
    // donate lineups among the best three, filtering afterwards would leave one answer instead of
    // filling up from the rest.
    if (asked->isNotDonate) {
        std::erase_if(reply.counters, [&](const CounterLineup& counter) {
            return HoldsDonateHero(counter.team, services.heroes);
        });
    }
    RankCounters(reply.counters, services.config.arenaAnswerSize);
    reply.Write(request.reply);
    return Outcome::Reply();
}

Outcome HandleTeamsLike(Request& request, const FeatureServices& services) {
    const auto vote = request.Read<TeamsLike>();
    if (!vote) {
        return Outcome::Malformed();
    }
    const ArenaRules rules = Rules(services);
    if (vote->team == vote->enemy || !IsLineup(vote->enemy, rules) ||
        !IsLineup(vote->team, rules)) {
        return Outcome::Refuse(EnumBadCommand::BadData);
    }
    // A vote on a counter not voted on before adds one to its enemy's, which are bounded: one
    // answer ranks them all.
    std::optional<Outcome> refused;
    // The check can tell the store only yes or no, so it leaves the reason in `refused` for the
    // code after the write.
    const auto recorded = services.arena.RecordVote(
        request.session.userId, vote->enemy, vote->team, vote->isLike ? Vote::Like : Vote::Dislike,
        [&] {
            const auto room = services.arena.HasRoomFor(vote->enemy, vote->team,
                                                        services.config.maxCountersPerEnemy);
            // A failed read and a full enemy both refuse the vote, but the peer's outcome differs,
            // so they are kept apart here.
            if (!room) {
                refused = StoreFailed("TeamsLike", request, services, room.Error());
                return false;
            }
            if (!*room) {
                refused = OverLimit("counters per enemy lineup",
                                    std::to_string(services.config.maxCountersPerEnemy) +
                                        " against " + std::to_string(vote->enemy),
                                    services);
                return false;
            }
            return true;
        });
    // An error of the write itself goes before whatever the check left in `refused`.
    if (!recorded) {
        return StoreFailed("TeamsLike", request, services, recorded.Error());
    }
    // The stored true or false needs no look: a refusal by the check has set `refused`, and
    // otherwise the vote was taken, a repeated one included.
    return refused.value_or(Outcome::Silent());
}

void RegisterArenaHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    // The handler holds its own copy of `services`, so the caller's may go away, but the store
    // that copy refers to must outlive the dispatcher.
    dispatcher.Register(protocol::EnumRpc::ColliseumTeams, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleColliseumTeams(r, services); });
    dispatcher.Register(protocol::EnumRpc::TeamsLike, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleTeamsLike(r, services); });
}

} // namespace server
