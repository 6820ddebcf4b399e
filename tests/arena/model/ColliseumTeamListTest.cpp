// The arena's lineups and the rules of its list of counters, on a settings store of their own.
#include "arena/model/ColliseumTeamList.h"

#include "SettingsFolder.h"
#include "arena/model/OwnLineups.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Exercises the list of counters without the app or a server: replies are handed to OnTeamsLoaded,
// then paging, votes and saves act on the current list. The list puts the player's stored counter
// first and keeps a cache for each donate filter state. Stored counters go through OwnLineups into
// the process-wide settings, one per enemy, so the settings file must be open before the list is
// used. The lineups are masks with one bit ORed in per hero, and the list tests share the enemy 31
// and hence the key t_31.
qint64 Lineup(std::initializer_list<int> heroes) {
    qint64 mask = 0;
    for (const int hero : heroes) {
        mask |= HeroMask(hero);
    }
    return mask;
}

const qint64 Enemy = Lineup({0, 1, 2, 3, 4});
const qint64 Mine = Lineup({5, 6, 7, 8, 9});
const qint64 Theirs = Lineup({10, 11, 12, 13, 14});

/// A record as the reply handler makes it.
ColliseumTeam FromServer(qint64 team, qint32 likes, qint32 dislikes) {
    // Fields not named keep their defaults. mIsOthers is thus unset, which tells a plain reply
    // record from one that the list has matched with the stored lineup.
    return {.mEnemy = Enemy, .mTeam = team, .mLikes = likes, .mDislikes = dislikes};
}

TEST(HeroMask, IsTheHerosBitModulo64) {
    struct Case {
        const char* name;
        int hero;
        qint64 mask;
    };
    // 70 leaves 6 when divided by 64, so heroes 6 and 70 share the mask 64. Hero 63 takes the sign
    // bit, which gives the smallest qint64.
    const Case cases[] = {
        {"Hero3", 3, 8},
        {"Hero6", 6, 64},
        {"Hero70SharesBit6", 70, 64},
        {"Hero63IsNegative", 63, std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeroMask(c.hero), c.mask);
    }
    EXPECT_EQ(Enemy, 31);
    // A lineup with hero 63 is negative, so a mask below zero is a valid lineup and cannot serve
    // as an error mark.
    EXPECT_LT(Lineup({63, 0, 1, 2, 3}), 0);
}

class ColliseumTeamListTest : public testing::Test {
protected:
    // Opens a file in the test's own folder, so nothing stored by one test is seen by the next.
    void SetUp() override { engine::Settings::Open(mDirectory.filePath("korvana.ini")); }

    /// The stored value under `key`, re-read from the file.
    std::optional<QString> StoredOnDisk(const QString& key) {
        // Opening again drops the values held in memory, so what is read next must have been
        // written to the file.
        engine::Settings::Open(mDirectory.filePath("korvana.ini"));
        return engine::Settings::Instance().GetString(key);
    }

    SettingsFolder mDirectory;
    ColliseumTeamList mList;
};

TEST_F(ColliseumTeamListTest, AReplyShowsTheStoredLineupFirst) {
    struct Case {
        const char* name;
        std::optional<qint64> stored;
        QList<ColliseumTeam> reply;
        QList<ColliseumTeam> shown;
    };
    // The stored lineup that the reply lacks is added by the list itself; NotOnServer in mTotal is
    // what makes ShowsCounts() false for it.
    ColliseumTeam ownHidden{
        .mEnemy = Enemy, .mTeam = Mine, .mIsOthers = true, .mTotal = ColliseumTeam::NotOnServer};
    // When the reply does hold the stored lineup, that record keeps the server's 4 and 1, gains
    // mIsOthers and moves ahead of the one with 9 likes.
    ColliseumTeam ownCounted{
        .mEnemy = Enemy, .mTeam = Mine, .mIsOthers = true, .mLikes = 4, .mDislikes = 1};
    const Case cases[] = {
        {"NothingStored", std::nullopt, {FromServer(Theirs, 3, 0)}, {FromServer(Theirs, 3, 0)}},
        {"EmptyReplyAndAStoredLineup", Mine, {}, {ownHidden}},
        {"TheReplyHoldsTheStoredLineup",
         Mine,
         {FromServer(Theirs, 9, 0), FromServer(Mine, 4, 1)},
         {ownCounted, FromServer(Theirs, 9, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            OwnLineups::Store(Enemy, *c.stored);
        } else {
            // The cases share one settings file, so a case without a stored lineup has to clear
            // the key explicitly.
            OwnLineups::Forget(Enemy);
        }
        mList.OnTeamsLoaded(Enemy, c.reply);
        EXPECT_EQ(mList.Current(), c.shown);
        EXPECT_EQ(mList.Index(), 0);
        EXPECT_EQ(mList.Shown()->ShowsCounts(), c.shown.front().mTotal == 0);
    }
}

TEST_F(ColliseumTeamListTest, AStoredValueThatIsNoNumberIsIgnored) {
    engine::Settings::Instance().SetString(QStringLiteral("t_31"), QStringLiteral("abc"));
    mList.OnTeamsLoaded(Enemy, {});
    EXPECT_TRUE(mList.Current().isEmpty());
    // An empty list has no shown record, so callers must check for null before they read one.
    EXPECT_EQ(mList.Shown(), nullptr);
}

TEST_F(ColliseumTeamListTest, SavingAnOwnLineupLikesItAndStoresIt) {
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 9, 0)});
    const auto like = mList.SaveOther(Enemy, Mine);
    ASSERT_TRUE(like);
    EXPECT_EQ(like->mTeam, Mine);
    // Refers into the list, so it is read before the next save reorders the records.
    const ColliseumTeam& shown = *mList.Shown();
    EXPECT_EQ(shown.mTeam, Mine);
    EXPECT_EQ(shown.mLikes, 1);
    EXPECT_FALSE(shown.mIsNotLiked) << "both buttons are inactive";
    EXPECT_TRUE(shown.ShowsCounts());
    EXPECT_EQ(StoredOnDisk(QStringLiteral("t_31")), QString::number(Mine));

    // Saved again, the record moves to the front rather than doubling.
    mList.Next();
    mList.SaveOther(Enemy, Mine);
    EXPECT_EQ(mList.Current().size(), 2);
    // Saving again counts as one more like: 1 + 1 = 2.
    EXPECT_EQ(mList.Shown()->mLikes, 2);
}

TEST_F(ColliseumTeamListTest, ALikeMovesToTheFrontAndReplacesTheStoredLineup) {
    OwnLineups::Store(Enemy, Mine);
    // The reply lacks the stored 992, so the list becomes 992, 31744, 993, and two steps forward
    // reach 993. Mine + 1 merely serves as a third, different mask.
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 9, 0), FromServer(Mine + 1, 2, 2)});
    mList.Next();
    mList.Next();
    const auto like = mList.Like();
    ASSERT_TRUE(like);
    EXPECT_EQ(like->mTeam, Mine + 1);
    EXPECT_EQ(mList.Index(), 0);
    EXPECT_EQ(mList.Shown()->mLikes, 3);
    // The liked lineup now counts as the player's own, and its mask takes the place of 992 under
    // the same key.
    EXPECT_TRUE(mList.Shown()->mIsOthers);
    EXPECT_EQ(StoredOnDisk(QStringLiteral("t_31")), QString::number(Mine + 1));
}

TEST_F(ColliseumTeamListTest, ADislikeMovesToTheEndAndDeletesTheStoredLineup) {
    OwnLineups::Store(Enemy, Mine);
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 9, 0), FromServer(Mine, 4, 1)});
    const auto dislike = mList.Dislike();
    ASSERT_TRUE(dislike);
    EXPECT_EQ(dislike->mTeam, Mine);
    EXPECT_EQ(mList.Current().back().mTeam, Mine);
    EXPECT_EQ(mList.Current().back().mDislikes, 1) << "the count shown is not changed";
    EXPECT_FALSE(mList.Current().back().mIsNotLiked);
    // The position stays at 0 while the disliked record leaves it, so the next lineup comes into
    // view without paging.
    EXPECT_EQ(mList.Shown()->mTeam, Theirs);
    EXPECT_FALSE(StoredOnDisk(QStringLiteral("t_31")));

    // A lineup of other players leaves the stored one alone.
    OwnLineups::Store(Enemy, Mine);
    // The shown lineup is now Theirs, which differs from the stored one, so this dislike must not
    // touch the key.
    mList.Dislike();
    EXPECT_EQ(StoredOnDisk(QStringLiteral("t_31")), QString::number(Mine));
}

TEST_F(ColliseumTeamListTest, NothingShownNothingToVoteFor) {
    EXPECT_FALSE(mList.Like());
    EXPECT_FALSE(mList.Dislike());
    // With no record there is no enemy either; a vote taken from an empty record would have
    // written under enemy 0.
    EXPECT_FALSE(engine::Settings::Instance().HasKey(QStringLiteral("t_0")));
}

TEST_F(ColliseumTeamListTest, PagingStaysWithinTheList) {
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 1, 0), FromServer(Mine, 1, 0)});
    mList.Prev();
    EXPECT_EQ(mList.Index(), 0);
    // Two steps from 0 in a list of two end at 1, since the second one is stopped at the last
    // entry.
    mList.Next();
    mList.Next();
    EXPECT_EQ(mList.Index(), 1);
    EXPECT_EQ(mList.Shown()->mTeam, Mine);
}

TEST_F(ColliseumTeamListTest, EachDonateFilterStateHasItsOwnCache) {
    EXPECT_TRUE(mList.HideDonateItems());
    // The result tells whether the state changed. The list starts with donate items left out, so
    // asking for that again reports false.
    EXPECT_FALSE(mList.SetDonateIncluded(false)) << "already left out";
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 1, 0)});
    EXPECT_TRUE(mList.ShowCached(Enemy));

    EXPECT_TRUE(mList.SetDonateIncluded(true));
    EXPECT_FALSE(mList.HideDonateItems());
    EXPECT_FALSE(mList.ShowCached(Enemy)) << "the other cache has no answer yet";
    mList.OnTeamsLoaded(Enemy, {FromServer(Mine, 5, 0)});

    EXPECT_TRUE(mList.SetDonateIncluded(false));
    ASSERT_TRUE(mList.ShowCached(Enemy));
    // Back in the first state its own answer returns; the reply with Mine went to the other cache
    // and did not overwrite it.
    EXPECT_EQ(mList.Shown()->mTeam, Theirs);
}

TEST_F(ColliseumTeamListTest, ACachedListKeepsItsStateForTheRun) {
    mList.OnTeamsLoaded(Enemy, {FromServer(Theirs, 1, 0), FromServer(Mine, 1, 0)});
    mList.Dislike();
    mList.ResetCurrent();
    EXPECT_TRUE(mList.Current().isEmpty());
    ASSERT_TRUE(mList.ShowCached(Enemy));
    // The dislike turned Theirs, Mine into Mine, Theirs. ResetCurrent empties just the current
    // list, so the cache brings back the new order and not the reply's.
    EXPECT_EQ(mList.Shown()->mTeam, Mine);
    EXPECT_FALSE(mList.Current().back().mIsNotLiked);
}

} // namespace
