#pragma once
// One counter lineup against an enemy lineup, as the arena lists it. A lineup is a set of heroes
// as a signed 64-bit mask: hero h is bit (h mod 64), so heroes 6 and 70 share bit 6 and hero 63
// makes the mask negative. The heroes 0 to 4 are the lineup 31.
#include <QtGlobal>
#include <limits>

/// The bit of hero `heroId` in a lineup.
qint64 HeroMask(int heroId);

struct ColliseumTeam {
    /// `mTotal` of a lineup stored on the device that the server's answer does not hold: its
    /// counts are not shown.
    static constexpr qint32 NotOnServer = std::numeric_limits<qint32>::min();

    /// Whether the like and dislike counts are shown.
    bool ShowsCounts() const { return !(mIsOthers && mTotal == NotOnServer); }

    qint64 mEnemy = 0;
    qint64 mTeam = 0;
    /// This player entered or liked the lineup.
    bool mIsOthers = false;
    qint32 mLikes = 0;
    qint32 mDislikes = 0;
    /// 0, or NotOnServer.
    qint32 mTotal = 0;
    /// Not liked or disliked by this player in this run: only then do the like and dislike
    /// buttons work.
    bool mIsNotLiked = true;
    /// Nothing sets it; the vote carries it as false.
    bool mIsDonate = false;

    bool operator==(const ColliseumTeam&) const = default;
};
