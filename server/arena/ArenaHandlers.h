#pragma once
// The arena's request handlers.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `ColliseumTeams`: the counters of the enemy lineup, best first (RankCounters), at most
/// `arenaAnswerSize`, without those holding a donate hero when the request says so. An enemy
/// that is not a lineup is refused with `BadData`.
Outcome HandleColliseumTeams(Request& request, const FeatureServices& services);

/// `TeamsLike`: records the user's vote, committed before the peer's next request is served;
/// never answered. A mask that is not a lineup, or a counter equal to its enemy, is refused with
/// `BadData` and nothing is stored. The request's donate flag is not read: the content says which
/// heroes are donate heroes.
Outcome HandleTeamsLike(Request& request, const FeatureServices& services);

/// Registers every arena handler (logged-in peers only).
void RegisterArenaHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
