// The arena of the real korvana-lobbyd, through ENet peers on loopback, on the fixture's heroes
// (0 to 11 and 63; 10 and 11 are donate heroes).
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/TeamsLike.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

// Sets one bit per hero, so {0, 1, 2, 3, 4} gives 31. The shift is done unsigned because hero 63
// needs the top bit, which turns the result negative once cast. The remainder keeps the shift
// below 64, so a hero id of 64 would land on bit 0.
constexpr std::int64_t Mask(std::initializer_list<int> heroes) {
    std::uint64_t mask = 0;
    for (const int hero : heroes) {
        mask |= std::uint64_t{1} << (hero % 64);
    }
    return static_cast<std::int64_t>(mask);
}

constexpr std::int64_t Enemy = Mask({0, 1, 2, 3, 4});
constexpr std::int64_t Plain = Mask({5, 6, 7, 8, 9});
// Differs from Plain by one hero: a single donate hero among the five makes it a donate lineup.
constexpr std::int64_t Donate = Mask({10, 5, 6, 7, 8});
constexpr std::int64_t Negative = Mask({63, 5, 6, 7, 9});

class LobbydArenaTest : public LobbydFixture {
protected:
    // May be called again in one test to start the server anew on the same data; the new process
    // object then replaces the old one.
    void Start(std::vector<std::string> extra = {}) {
        extra.insert(extra.end(), {"--heroes-file", KORVANA_ARENA_HEROES_FIXTURE});
        mLobbyd = Launch(std::move(extra));
        ASSERT_TRUE(mLobbyd->WaitListening(kStartTimeout)) << mLobbyd->Log();
    }

    // The device names the user: a second peer with the same device continues as the same voter.
    std::unique_ptr<ExchangePeer> User(const std::string& device) {
        auto peer = std::make_unique<ExchangePeer>(mPort, device);
        EXPECT_TRUE(peer->Ready()) << device;
        return peer;
    }

    static Answer<ColliseumTeamsReply> Teams(ExchangePeer& peer, std::int64_t enemy,
                                             bool isNotDonate = true) {
        return peer.Ask<ColliseumTeamsReply>(ColliseumTeamsRequest{enemy, isNotDonate});
    }
    /// The counters of `enemy` as the server answers them.
    static std::vector<CounterLineup> Counters(ExchangePeer& peer, std::int64_t enemy = Enemy,
                                               bool isNotDonate = true) {
        // A refused request fails the test and yields an empty list, so the missing reply is not
        // dereferenced.
        const auto answer = Teams(peer, enemy, isNotDonate);
        EXPECT_TRUE(answer.reply);
        EXPECT_EQ(answer.reply ? answer.reply->enemy : 0, enemy);
        return answer.reply ? answer.reply->counters : std::vector<CounterLineup>{};
    }
    /// Sends a vote and waits until it is stored: the server answers none, but it serves a
    /// peer's requests in order, so the answer to the next one comes after it.
    static void Vote(ExchangePeer& peer, std::int64_t team, bool isLike,
                     std::int64_t enemy = Enemy) {
        protocol::Writer writer;
        TeamsLike{enemy, team, false, isLike}.Write(writer);
        peer.Peer().Send(writer);
        EXPECT_TRUE(Teams(peer, enemy).reply);
    }

    std::unique_ptr<Lobbyd> mLobbyd;
};

TEST_F(LobbydArenaTest, AnEnemyWithoutVotesHasNoCounters) {
    Start();
    auto peer = User("device-a");
    EXPECT_TRUE(Counters(*peer).empty());
    EXPECT_TRUE(Counters(*peer, Negative).empty()) << "hero 63 makes a negative mask";
}

TEST_F(LobbydArenaTest, VotesRankTheCountersAndEachUserHasOne) {
    Start();
    auto a = User("device-a");
    auto b = User("device-b");
    auto c = User("device-c");
    // Three likes from the same user count once, so with the like of b Plain reaches 2 and not 4.
    for (int i = 0; i < 3; ++i) {
        Vote(*a, Plain, true);
    }
    Vote(*b, Plain, true);
    Vote(*c, Plain, false);
    Vote(*a, Negative, true);
    // Both counters have one like more than dislikes, and the one with more likes is expected
    // first.
    EXPECT_EQ(Counters(*c), (std::vector<CounterLineup>{{Plain, 2, 1}, {Negative, 1, 0}}));

    // a moves its vote, b adds one: 2 against 1 beats 1 against 1.
    Vote(*a, Plain, false);
    Vote(*b, Negative, true);
    EXPECT_EQ(Counters(*a), (std::vector<CounterLineup>{{Negative, 2, 0}, {Plain, 1, 2}}));
}

TEST_F(LobbydArenaTest, DonateLineupsAreLeftOutWhenAsked) {
    Start();
    auto peer = User("device-a");
    // The vote on a donate lineup is taken and stored like any other; the flag in the request only
    // decides whether the answer shows it.
    Vote(*peer, Donate, true);
    Vote(*peer, Plain, false);
    EXPECT_EQ(Counters(*peer, Enemy, true), (std::vector<CounterLineup>{{Plain, 0, 1}}));
    EXPECT_EQ(Counters(*peer, Enemy, false),
              (std::vector<CounterLineup>{{Donate, 1, 0}, {Plain, 0, 1}}));
}

TEST_F(LobbydArenaTest, TheAnswerHoldsTheBestUpToItsSize) {
    Start({"--arena-answer-size", "2"});
    const std::int64_t counters[] = {Plain, Donate, Negative};
    // User 0 likes the first counter, user 1 the first two and user 2 all three, which gives 3, 2
    // and 1 likes. The answers hold 1, 2 and 2 counters, as the third no longer fits. The donate
    // filter is off throughout, or Donate would be missing for another reason than the size.
    for (int user = 0; user < 3; ++user) {
        auto peer = User("device-" + std::to_string(user));
        for (int i = 0; i <= user; ++i) {
            Vote(*peer, counters[i], true);
        }
        EXPECT_EQ(Counters(*peer, Enemy, false).size(), std::min<std::size_t>(user + 1, 2));
    }
    auto peer = User("device-0");
    // Negative, with its single like, is the one cut off.
    EXPECT_EQ(Counters(*peer, Enemy, false),
              (std::vector<CounterLineup>{{Plain, 3, 0}, {Donate, 2, 0}}));
}

TEST_F(LobbydArenaTest, WhatIsNotALineupIsRefusedAndNothingIsStored) {
    Start();
    auto peer = User("device-a");
    struct Case {
        const char* name;
        std::int64_t enemy;
        std::int64_t team;
    };
    // Each case breaks one rule and keeps the other lineup valid, so a refusal can only come from
    // the rule its name tells. Heroes 20 and 40 are not in the fixture's content, though the
    // lineups holding them have the right size of five.
    const Case cases[] = {
        {"NoEnemy", 0, Plain},
        {"NoCounter", Enemy, 0},
        {"TheCounterIsTheEnemy", Enemy, Enemy},
        {"FourHeroes", Enemy, Mask({5, 6, 7, 8})},
        {"SixHeroes", Enemy, Mask({5, 6, 7, 8, 9, 63})},
        {"AnEnemyOfSix", Mask({0, 1, 2, 3, 4, 5}), Plain},
        {"AHeroTheContentLacks", Enemy, Mask({20, 5, 6, 7, 8})},
        {"AnEnemyHeroTheContentLacks", Mask({40, 1, 2, 3, 4}), Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A vote that is accepted gets no answer, so the reply type is only a formality here: what
        // is awaited is the refusal.
        const auto answer = peer->Ask<ColliseumTeamsReply>(TeamsLike{c.enemy, c.team, false, true});
        EXPECT_EQ(answer.refused, EnumBadCommand::BadData);
    }
    // Asking for counters is held to the same rules for the enemy as voting is.
    for (const std::int64_t enemy : {std::int64_t{0}, Mask({0, 1, 2, 3}), Mask({40, 1, 2, 3, 4})}) {
        EXPECT_EQ(Teams(*peer, enemy).refused, EnumBadCommand::BadData) << enemy;
    }
    EXPECT_TRUE(Counters(*peer).empty());
    // The same enemy once more with the donate filter off, so a stored lineup could not hide
    // behind the filter.
    EXPECT_TRUE(Counters(*peer, Mask({0, 1, 2, 3, 4}), false).empty());
    EXPECT_TRUE(peer->Peer().Receive(200ms) == std::nullopt) << "refusals are not garbage";
}

TEST_F(LobbydArenaTest, AShortRequestIsMalformedAndAPeerMustLogInFirst) {
    Start();
    TestPeer stranger;
    ASSERT_TRUE(stranger.Connect(mPort));
    protocol::Writer writer;
    // The request itself is well formed; it is refused because this peer has not logged in.
    ColliseumTeamsRequest{Enemy, true}.Write(writer);
    EXPECT_EQ(BadCommandCode(stranger.Ask(writer)), EnumBadCommand::BadData);

    auto peer = User("device-a");
    protocol::Writer shortVote;
    // Built by hand to end after the enemy, so the server runs out of bytes before it reaches the
    // counter and the two flags.
    shortVote.Start(protocol::EnumRpc::TeamsLike);
    shortVote.WriteInt64(Enemy);
    shortVote.Finish();
    EXPECT_EQ(BadCommandCode(peer->Peer().Ask(shortVote)), EnumBadCommand::BadData);
    EXPECT_NE(mLobbyd->Log().find("malformed frame"), std::string::npos);
}

TEST_F(LobbydArenaTest, AVoteWithBytesAfterItsLastFieldIsMalformedAndChangesNothing) {
    Start();
    auto peer = User("device-a");
    // The dislike comes first so that the malformed like would show: applied, it would turn 0 and
    // 1 into 1 and 0.
    Vote(*peer, Plain, false);
    protocol::Writer like;
    TeamsLike{Enemy, Plain, false, true}.Write(like);
    peer->Peer().SendRaw(WithByteAfter(like));
    EXPECT_EQ(BadCommandCode(peer->Peer().Receive()), EnumBadCommand::BadData);
    EXPECT_EQ(Counters(*peer), (std::vector<CounterLineup>{{Plain, 0, 1}})) << "still a dislike";
    EXPECT_NE(mLobbyd->Log().find("bytes after the last field"), std::string::npos);
}

TEST_F(LobbydArenaTest, ARestartKeepsEveryVote) {
    Start();
    {
        auto a = User("device-a");
        auto b = User("device-b");
        Vote(*a, Plain, true);
        Vote(*b, Plain, false);
        Vote(*b, Negative, true);
        // Plain is liked against a second enemy as well, to check that the restart doesn't mix up
        // votes of different enemies.
        Vote(*a, Plain, true, Negative);
        EXPECT_EQ(Counters(*a).size(), 2U);
        EXPECT_EQ(Counters(*b).size(), 2U);
    }
    // The peers have left with the block above. An exit code of 0 shows an orderly stop, after
    // which the second start reads the same database.
    mLobbyd->Signal(SIGTERM);
    ASSERT_EQ(mLobbyd->WaitExit(), 0);
    Start();
    auto a = User("device-a");
    // With one like each, the counter without a dislike comes first.
    EXPECT_EQ(Counters(*a), (std::vector<CounterLineup>{{Negative, 1, 0}, {Plain, 1, 1}}));
    EXPECT_EQ(Counters(*a, Negative), (std::vector<CounterLineup>{{Plain, 1, 0}}));
    Vote(*a, Plain, true);
    EXPECT_EQ(Counters(*a).back(), (CounterLineup{Plain, 1, 1})) << "a's like was kept as its own";
    EXPECT_EQ(IntegrityCheck(), "ok");
}

TEST_F(LobbydArenaTest, TheServerDoesNotStartWithoutItsHeroes) {
    // Launched directly, as Start() would add the fixture's heroes file and fail the test when the
    // server doesn't listen.
    mLobbyd = Launch({"--heroes-file", (mDir.path() / "missing.json").string()});
    EXPECT_EQ(mLobbyd->WaitExit(), 1);
    EXPECT_NE(mLobbyd->Log().find("hero content " + (mDir.path() / "missing.json").string() +
                                  ": cannot be read"),
              std::string::npos)
        << mLobbyd->Log();
}

} // namespace
