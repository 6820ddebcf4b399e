/*
 * Tests how the arena store keeps the votes of users on counters against an enemy lineup, on each
 * backend. Votes go in through one helper and come back as totals of likes and dislikes through
 * another, which sorts them so that the comparisons don't depend on the store's order. The tests
 * cover one vote per user, the limit on counters per enemy, reopening and a refused vote.
 */
#include "StoresFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using protocol::messages::CounterLineup;
using server::Vote;

// Lineups are bit masks: 31 sets bits 0 to 4, 992 bits 5 to 9 and 31744 bits 10 to 14, so no two
// of them overlap.
constexpr std::int64_t Enemy = 31;
constexpr std::int64_t Counter = 992;
constexpr std::int64_t OtherCounter = 31744;

/// Three voters: the two users of the fixture and one more.
class ArenaStoreTest : public lobbytest::StoresWithUsersFixture {
protected:
    void SetUp() override {
        StoresWithUsersFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the lines below could use stores that were never opened.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        mUsers.push_back(
            lobbytest::MadeUser(mStores->Users().CreateUser("device-c", "token", 1)).userId);
    }

    /// The counters against `enemy`, smallest mask first.
    std::vector<CounterLineup> Counters(std::int64_t enemy = Enemy) {
        std::vector<CounterLineup> counters;
        // A failed read fails the test but still returns whatever was read, so a comparison after
        // it may fail too.
        const auto read = mStores->Arena().Counters(enemy, counters);
        EXPECT_TRUE(read) << read.Error().why;
        std::sort(counters.begin(), counters.end(),
                  [](const auto& a, const auto& b) { return a.team < b.team; });
        return counters;
    }

    void Cast(std::int32_t user, std::int64_t team, Vote vote) {
        const auto recorded = mStores->Arena().RecordVote(user, Enemy, team, vote);
        EXPECT_TRUE(recorded) << recorded.Error().why;
    }
};

TEST_P(ArenaStoreTest, AnEnemyWithoutVotesHasNoCounters) {
    EXPECT_TRUE(Counters().empty());
}

TEST_P(ArenaStoreTest, EachUserHasOneVoteOnACounter) {
    struct Step {
        int user;
        std::int64_t team;
        Vote vote;
        std::vector<CounterLineup> after;
    };
    // Each step lists the totals expected after it, as likes and then dislikes. Repeating a vote
    // changes nothing, and changing it moves it: in the fourth step user 0 turns a like into a
    // dislike, so 2 and 0 become 1 and 1 and not 2 and 1.
    const Step steps[] = {
        {0, Counter, Vote::Like, {{Counter, 1, 0}}},
        {0, Counter, Vote::Like, {{Counter, 1, 0}}},
        {1, Counter, Vote::Like, {{Counter, 2, 0}}},
        {0, Counter, Vote::Dislike, {{Counter, 1, 1}}},
        {0, Counter, Vote::Dislike, {{Counter, 1, 1}}},
        {2, Counter, Vote::Dislike, {{Counter, 1, 2}}},
        {0, Counter, Vote::Like, {{Counter, 2, 1}}},
        {0, OtherCounter, Vote::Dislike, {{Counter, 2, 1}, {OtherCounter, 0, 1}}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        Cast(mUsers[steps[i].user], steps[i].team, steps[i].vote);
        EXPECT_EQ(Counters(), steps[i].after);
    }
    // The same mask that was voted on as a counter has no votes when it is asked for as an enemy.
    EXPECT_TRUE(Counters(OtherCounter).empty()) << "votes belong to their enemy";
}

TEST_P(ArenaStoreTest, AVoteHasRoomOnACounterVotedOnOrBelowTheLimit) {
    Cast(mUsers[0], Counter, Vote::Like);
    Cast(mUsers[0], OtherCounter, Vote::Dislike);
    constexpr std::int64_t NewCounter = 7;
    struct Case {
        const char* name;
        std::int64_t enemy;
        std::int64_t team;
        std::uint32_t limit;
        bool room;
    };
    // Enemy has two counters by now. A new one has room while 2 is below the limit, so 3 passes
    // and 2 doesn't, but a counter already voted on passes even at limit 1, since it adds none.
    // The other enemy has no counters: 0 is below 1, but not below 0.
    const Case cases[] = {
        {"a counter voted on, at the limit", Enemy, Counter, 2, true},
        {"a counter voted on, over the limit", Enemy, OtherCounter, 1, true},
        {"a new counter below the limit", Enemy, NewCounter, 3, true},
        {"a new counter at the limit", Enemy, NewCounter, 2, false},
        {"a new counter over the limit", Enemy, NewCounter, 1, false},
        {"another enemy's first counter", Enemy + 1, Counter, 1, true},
        {"no counter allowed", Enemy + 1, Counter, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto room = mStores->Arena().HasRoomFor(c.enemy, c.team, c.limit);
        ASSERT_TRUE(room) << room.Error().why;
        EXPECT_EQ(*room, c.room);
    }
}

TEST_P(ArenaStoreTest, VotesOutliveTheStore) {
    Cast(mUsers[0], Counter, Vote::Like);
    Cast(mUsers[1], Counter, Vote::Dislike);
    Cast(mUsers[2], OtherCounter, Vote::Like);
    mStores.reset();
    mStores = Open();
    ASSERT_TRUE(mStores);
    EXPECT_EQ(Counters(), (std::vector<CounterLineup>{{Counter, 1, 1}, {OtherCounter, 1, 0}}));
    // Had only the totals been stored, this repeated like would count as a new one and give 2 and
    // 1.
    Cast(mUsers[0], Counter, Vote::Like);
    EXPECT_EQ(Counters().front(), (CounterLineup{Counter, 1, 1})) << "a repeated vote after it";
}

TEST_P(ArenaStoreTest, AVoteOfAnUnknownUserIsRefusedAndChangesNothing) {
    // No user with this id was created. The valid vote at the end shows that the refusal leaves
    // the store usable.
    const auto refused = mStores->Arena().RecordVote(9999, Enemy, Counter, Vote::Like);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.Error().why.empty());
    EXPECT_TRUE(Counters().empty());
    Cast(mUsers[0], Counter, Vote::Like);
    EXPECT_EQ(Counters(), (std::vector<CounterLineup>{{Counter, 1, 0}}));
}

KORVANA_ON_EVERY_BACKEND(ArenaStoreTest);

} // namespace
