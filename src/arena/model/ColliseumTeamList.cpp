/*
 * Keeps the current list as a pointer, either into the cache of the active filter or to mDetached,
 * so votes and reordering change the cached list itself. Map nodes do not move, so the pointer
 * survives insertions for other enemies. Switching the filter leaves the current list alone until
 * ShowCached or OnTeamsLoaded selects another.
 */
#include "arena/model/ColliseumTeamList.h"

#include "arena/model/OwnLineups.h"

#include <algorithm>

ColliseumTeamList::ColliseumTeamList() = default;

bool ColliseumTeamList::SetDonateIncluded(bool included) {
    // The two flags have opposite senses, so being unequal means no change: at start
    // mHideDonateItems is true, and `included` false returns here.
    if (included != mHideDonateItems) {
        return false;
    }
    mHideDonateItems = !included;
    mAllTeams = included ? &mAllTeamsDonate : &mAllTeamsNotDonate;
    return true;
}

bool ColliseumTeamList::ShowCached(qint64 enemy) {
    const auto found = mAllTeams->find(enemy);
    if (found == mAllTeams->end()) {
        return false;
    }
    mCurTeams = &found->second;
    mTeamCounter = 0;
    return true;
}

void ColliseumTeamList::OnTeamsLoaded(qint64 enemy, QList<ColliseumTeam> teams) {
    if (const std::optional<qint64> stored = OwnLineups::Find(enemy)) {
        ColliseumTeam own{.mEnemy = enemy,
                          .mTeam = *stored,
                          .mIsOthers = true,
                          .mTotal = ColliseumTeam::NotOnServer};
        // Removal comes before the prepend, or the own record would remove itself. The lambda also
        // copies the server's counts into `own`, replacing NotOnServer so that they are shown.
        teams.removeIf([&own](const ColliseumTeam& team) {
            if (team.mTeam != own.mTeam) {
                return false;
            }
            own.mLikes = team.mLikes;
            own.mDislikes = team.mDislikes;
            own.mTotal = team.mTotal;
            return true;
        });
        teams.prepend(own);
    }
    QList<ColliseumTeam>& cached = (*mAllTeams)[enemy];
    cached = std::move(teams);
    mCurTeams = &cached;
    mTeamCounter = 0;
}

void ColliseumTeamList::ResetCurrent() {
    mDetached.clear();
    mCurTeams = &mDetached;
    mTeamCounter = 0;
}

const ColliseumTeam* ColliseumTeamList::Shown() {
    if (mCurTeams->isEmpty()) {
        return nullptr;
    }
    // The index may be stale after the list changed: index 5 in a list of 3 becomes 2.
    mTeamCounter = std::clamp(mTeamCounter, 0, static_cast<int>(mCurTeams->size()) - 1);
    return &(*mCurTeams)[mTeamCounter];
}

void ColliseumTeamList::Prev() {
    mTeamCounter = std::max(0, mTeamCounter - 1);
}

void ColliseumTeamList::Next() {
    // The outer max covers an empty list, where the inner result is -1; at index 2 of 3 the index
    // stays 2.
    mTeamCounter = std::max(0, std::min(mTeamCounter + 1, static_cast<int>(mCurTeams->size()) - 1));
}

bool ColliseumTeamList::InRange() const {
    return mTeamCounter >= 0 && mTeamCounter < mCurTeams->size();
}

std::optional<ColliseumTeam> ColliseumTeamList::Like() {
    if (!InRange()) {
        return std::nullopt;
    }
    // Moves the record to the front: [A, B, C] at index 1 becomes [B, A, C]. The caller gets a
    // copy, unaffected by later list changes.
    ColliseumTeam team = mCurTeams->takeAt(mTeamCounter);
    team.mIsNotLiked = false;
    team.mIsOthers = true;
    team.mLikes += 1;
    mCurTeams->prepend(team);
    mTeamCounter = 0;
    OwnLineups::Store(team.mEnemy, team.mTeam);
    return team;
}

std::optional<ColliseumTeam> ColliseumTeamList::Dislike() {
    if (!InRange()) {
        return std::nullopt;
    }
    ColliseumTeam team = mCurTeams->takeAt(mTeamCounter);
    team.mIsNotLiked = false;
    // [A, B, C] at index 0 becomes [B, C, A], so index 0 now shows B.
    mCurTeams->append(team);
    if (team.mIsOthers && OwnLineups::Has(team.mEnemy)) {
        OwnLineups::Forget(team.mEnemy);
    }
    mTeamCounter = 0;
    return team;
}

std::optional<ColliseumTeam> ColliseumTeamList::SaveOther(qint64 enemy, qint64 team) {
    const auto found = std::find_if(mCurTeams->begin(), mCurTeams->end(), [&](const auto& known) {
        return known.mEnemy == enemy && known.mTeam == team;
    });
    if (found != mCurTeams->end()) {
        const ColliseumTeam known = *found;
        mCurTeams->erase(found);
        mCurTeams->prepend(known);
    } else {
        mCurTeams->prepend(ColliseumTeam{.mEnemy = enemy, .mTeam = team, .mIsOthers = true});
    }
    // Like acts on the record at the index, so the index must point to the front first.
    mTeamCounter = 0;
    return Like();
}
