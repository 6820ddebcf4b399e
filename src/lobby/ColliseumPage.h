#pragma once
// The arena page as the lobby's arena answer reaches it. The arena page implements it; the lobby
// knows no more of it than this.
#include "arena/model/ColliseumTeam.h"

#include <QList>

class ColliseumPage {
public:
    virtual ~ColliseumPage() = default;
    /// The counters the server knows against `enemy`, best first, each new to this player's
    /// votes (mIsNotLiked) with mTotal 0.
    virtual void OnTeamsLoaded(qint64 enemy, QList<ColliseumTeam> teams) = 0;
};
