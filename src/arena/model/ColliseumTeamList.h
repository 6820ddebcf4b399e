#pragma once
// The counter lineups the arena shows for the enemy lineup, one at a time, with the server's
// answers kept for the run: one cache per state of the donate filter, a list per enemy lineup,
// each list as it was last left (order, counts, votes). It holds the rules of the list: a reply
// merged with the player's own stored lineup, paging, like, dislike and saving an own lineup. It
// sends nothing: like and dislike give the record the caller sends its vote for.
#include "arena/model/ColliseumTeam.h"

#include <QList>
#include <map>
#include <optional>

class ColliseumTeamList {
public:
    ColliseumTeamList();
    ColliseumTeamList(const ColliseumTeamList&) = delete;
    ColliseumTeamList& operator=(const ColliseumTeamList&) = delete;

    /// Whether lineups holding donate heroes are left out of the server's answers; true at
    /// start.
    bool HideDonateItems() const { return mHideDonateItems; }
    /// The donate filter's toggle, on when donate lineups are included: when it names the state
    /// the list is already in, false and nothing changes; otherwise the other cache is taken and
    /// true.
    bool SetDonateIncluded(bool included);

    /// When the cache holds a list for `enemy`, it becomes the current list (index 0 when not
    /// empty) and true.
    bool ShowCached(qint64 enemy);
    /// The server's answer for `enemy` (records in its order). The lineup stored for `enemy`, when
    /// there is one, goes first: with the answer's counts when the answer holds it (that entry is
    /// taken out), else with its counts hidden. The list is cached under `enemy`, replacing any,
    /// and becomes the current list at index 0.
    void OnTeamsLoaded(qint64 enemy, QList<ColliseumTeam> teams);
    /// A new empty current list, in no cache (the enemy lineup is being entered).
    void ResetCurrent();

    const QList<ColliseumTeam>& Current() const { return *mCurTeams; }
    /// The record shown: the one at the index, which is first kept within the list; nullptr for
    /// an empty list.
    const ColliseumTeam* Shown();
    int Index() const { return mTeamCounter; }
    void Prev();
    void Next();

    /// The shown record gains a like from this player: it is no longer open to votes, goes to
    /// the front (the index with it) and is stored on the device for its enemy. The record to
    /// send the like for; nothing when no record is shown.
    std::optional<ColliseumTeam> Like();
    /// The shown record is no longer open to votes and goes to the end; when it is the player's
    /// own, the lineup stored for its enemy is deleted; the index goes to 0. The record to send
    /// the dislike for; nothing when no record is shown.
    std::optional<ColliseumTeam> Dislike();
    /// The player's own lineup `team` against `enemy`: the record of it goes (or a new one is put)
    /// at the front and gets the player's like (Like).
    std::optional<ColliseumTeam> SaveOther(qint64 enemy, qint64 team);

private:
    using Cache = std::map<qint64, QList<ColliseumTeam>>;
    /// Whether the index names a record.
    bool InRange() const;

    Cache mAllTeamsDonate;
    Cache mAllTeamsNotDonate;
    Cache* mAllTeams = &mAllTeamsNotDonate;
    /// The list of no enemy, current while an enemy lineup is being entered.
    QList<ColliseumTeam> mDetached;
    /// The current list: one of a cache (its changes stay for the run) or the detached one.
    QList<ColliseumTeam>* mCurTeams = &mDetached;
    int mTeamCounter = 0;
    bool mHideDonateItems = true;
};
