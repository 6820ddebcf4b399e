// The arena's rules: what a lineup is, which hold donate heroes, and the ranking of counters.
#include "server/arena/ArenaRules.h"

#include "server/ServerConfig.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace {

using protocol::messages::CounterLineup;
using server::ArenaHeroes;
using server::ArenaRules;

/// The bits of `heroes`.
constexpr std::int64_t Mask(std::initializer_list<int> heroes) {
    // The bits gather in an unsigned word because hero 63 lands on the sign bit. A mask that holds
    // it turns negative in the cast below, the form the messages carry.
    std::uint64_t mask = 0;
    for (const int hero : heroes) {
        // Ids wrap at 64, so hero 70 sets bit 6, the same bit as hero 6.
        mask |= std::uint64_t{1} << (hero % 64);
    }
    return static_cast<std::int64_t>(mask);
}

// Loads the small hero file that the build names. A failed load is recorded as a test failure and
// gives an empty set, so callers go on without reading an empty optional.
ArenaHeroes FixtureHeroes() {
    std::string error;
    const auto heroes = server::LoadArenaHeroes(KORVANA_ARENA_HEROES_FIXTURE, error);
    EXPECT_TRUE(heroes) << error;
    return heroes.value_or(ArenaHeroes{});
}

TEST(ArenaHeroes, TheFixtureNamesItsHeroesAndItsDonateHeroes) {
    const ArenaHeroes heroes = FixtureHeroes();
    // Both sets are unsigned words, so the signed result of Mask is cast back before it is
    // compared.
    EXPECT_EQ(heroes.known,
              static_cast<std::uint64_t>(Mask({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 63})));
    // Hero 70 is a donate hero on bit 6, which hero 6, a plain one, shares.
    EXPECT_EQ(heroes.donate, static_cast<std::uint64_t>(Mask({10, 11})));
}

TEST(ArenaHeroes, TheShippedContentIsTheDefault) {
    std::string error;
    const auto heroes = server::LoadArenaHeroes(server::DefaultHeroesFile(), error);
    ASSERT_TRUE(heroes) << error;
    EXPECT_NE(heroes->known, 0U);
    // No donate bit may stand outside the known bits. The shipped content may change its heroes
    // freely as long as this holds and it names at least one.
    EXPECT_EQ(heroes->donate & ~heroes->known, 0U);
}

// Each row breaks one thing in the content and gives the exact end of the message. The index in
// the message counts from 0, so the second hero, which lacks its flag, is reported as heroes[1].
TEST(ArenaHeroes, ABadFileIsRefusedWithItsProblem) {
    struct Case {
        const char* name;
        const char* content;
        const char* problem;
    };
    const Case cases[] = {
        {"NotJson", "{\"heroes\": [", "not JSON"},
        {"NoList", "{\"items\": []}", "expects an object with a \"heroes\" list"},
        {"ListOfNumbers", "{\"heroes\": 3}", "expects an object with a \"heroes\" list"},
        {"NoHero", "{\"heroes\": []}", "names no hero"},
        {"NegativeId", "{\"heroes\": [{\"id\": -1, \"donate\": false}]}",
         "heroes[0]: expects a whole \"id\" of 0 or more"},
        {"FractionalId", "{\"heroes\": [{\"id\": 1.5, \"donate\": false}]}",
         "heroes[0]: expects a whole \"id\" of 0 or more"},
        {"NoDonate", "{\"heroes\": [{\"id\": 1, \"donate\": false}, {\"id\": 2}]}",
         "heroes[1]: expects \"donate\" true or false"},
        {"DonateAsNumber", "{\"heroes\": [{\"id\": 1, \"donate\": 1}]}",
         "heroes[0]: expects \"donate\" true or false"},
    };
    // One path serves every row and is overwritten each time. Its name is fixed, so two runs at
    // once on the same machine would write over each other.
    const auto path = std::filesystem::temp_directory_path() / "korvana-arena-heroes-test.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the loader opens the file.
        std::ofstream(path) << c.content;
        std::string error;
        EXPECT_FALSE(server::LoadArenaHeroes(path.string(), error));
        EXPECT_EQ(error, "hero content " + path.string() + ": " + c.problem);
    }
    std::filesystem::remove(path);
    std::string error;
    EXPECT_FALSE(server::LoadArenaHeroes("/nonexistent/heroes.json", error));
    EXPECT_EQ(error, "hero content /nonexistent/heroes.json: cannot be read");
}

TEST(ArenaRules, ALineupIsExactlyItsSizeOfKnownHeroes) {
    const ArenaRules rules{FixtureHeroes(), 5};
    struct Case {
        const char* name;
        std::int64_t mask;
        bool lineup;
    };
    // Five bits are not enough: the row with hero 20 has five, but bit 20 is not among the known
    // ones. Hero 70 passes because its bit 6 is known. The value -1 sets all 64 bits, far more
    // than five.
    const Case cases[] = {
        {"FirstFive", Mask({0, 1, 2, 3, 4}), true},
        {"WithHero63IsNegative", Mask({63, 0, 1, 2, 3}), true},
        {"WithDonateHeroes", Mask({10, 11, 0, 1, 2}), true},
        {"Hero70IsBitSix", Mask({70, 0, 1, 2, 3}), true},
        {"Empty", 0, false},
        {"FourHeroes", Mask({0, 1, 2, 3}), false},
        {"SixHeroes", Mask({0, 1, 2, 3, 4, 5}), false},
        {"AHeroTheContentLacks", Mask({20, 0, 1, 2, 3}), false},
        {"EveryBit", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(server::IsLineup(c.mask, rules), c.lineup);
    }
    // The size comes from the rules rather than from a constant: three heroes are a lineup once
    // the rules say three.
    EXPECT_TRUE(server::IsLineup(Mask({0, 1, 2}), ArenaRules{FixtureHeroes(), 3}));
}

TEST(ArenaRules, ADonateHeroOnAnyBitMarksTheLineup) {
    const ArenaHeroes heroes = FixtureHeroes();
    EXPECT_TRUE(server::HoldsDonateHero(Mask({10, 0, 1, 2, 3}), heroes));
    EXPECT_TRUE(server::HoldsDonateHero(Mask({11, 63, 1, 2, 3}), heroes));
    EXPECT_FALSE(server::HoldsDonateHero(Mask({0, 1, 2, 3, 4}), heroes));
    // Hero 6 shares its bit with donate hero 70. A mask cannot tell them apart, so the bit counts
    // as plain and this lineup is not marked.
    EXPECT_FALSE(server::HoldsDonateHero(Mask({6, 63, 1, 2, 3}), heroes));
}

// The bound is the low end of the 95% interval for the share of likes. For one like it is 1 / (1 +
// 1.96 * 1.96) = 1 / 4.8416, about 0.2065. No votes must give 0 and not a division by zero.
TEST(ArenaRules, TheWilsonLowerBound) {
    EXPECT_EQ(server::WilsonLowerBound(0, 0), 0.0);
    EXPECT_EQ(server::WilsonLowerBound(0, 7), 0.0);
    EXPECT_NEAR(server::WilsonLowerBound(1, 0), 0.2065, 1e-4);
    EXPECT_NEAR(server::WilsonLowerBound(90, 10), 0.8256, 1e-4);
    EXPECT_NEAR(server::WilsonLowerBound(5, 5), 0.2366, 1e-4);
    // With the largest count the bound is about 1 - 1.8e-9. Single precision would round that to
    // 1, so the sum needs doubles.
    EXPECT_LT(server::WilsonLowerBound(std::numeric_limits<std::int32_t>::max(), 0), 1.0);
}

TEST(ArenaRules, CountersRankByTheLowerBoundThenByLikes) {
    // Each row's counters, given in any order, come out in the row's order.
    struct Case {
        const char* name;
        std::vector<CounterLineup> best;
    };
    // A counter is written as mask, likes, dislikes. In the third row 60 against 40 has a bound
    // near 0.50, while 3 against 0 reaches only 3 / 6.84, about 0.44, so the longer record wins
    // over the perfect share.
    const Case cases[] = {
        {"ManyVotesBeatOneLike", {{1, 90, 10}, {2, 1, 0}}},
        {"MoreVotesAtTheSameShare", {{1, 100, 0}, {2, 10, 0}, {3, 1, 0}}},
        {"AShareThatHoldsBeatsALuckyStart", {{1, 60, 40}, {2, 3, 0}, {3, 0, 1}}},
        {"NoLikesRankLast", {{1, 1, 100}, {2, 0, 1}, {3, 0, 50}}},
        {"EqualBoundsByMoreLikesThenTheSmallerMask", {{5, 0, 3}, {1, 0, 5}, {9, 0, 5}}},
        {"NegativeMasksRankLikeAnyOther", {{Mask({63, 0, 1, 2, 3}), 4, 0}, {7, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row goes in backwards, so a ranking that left its input as it was would fail.
        std::vector<CounterLineup> shuffled(c.best.rbegin(), c.best.rend());
        server::RankCounters(shuffled, 20);
        EXPECT_EQ(shuffled, c.best);
    }
}

TEST(ArenaRules, RankingKeepsOnlyTheBest) {
    std::vector<CounterLineup> counters;
    // Likes run from 0 to 29 without dislikes, so the bound rises with the likes and the input is
    // in worst-first order. The best 20 of the 30 are those with 29 down to 10 likes, which shows
    // that sorting comes before cutting.
    for (std::int32_t likes = 0; likes < 30; ++likes) {
        counters.push_back({likes + 1, likes, 0});
    }
    server::RankCounters(counters, 20);
    ASSERT_EQ(counters.size(), 20U);
    EXPECT_EQ(counters.front().likes, 29);
    EXPECT_EQ(counters.back().likes, 10);

    std::vector<CounterLineup> none;
    server::RankCounters(none, 20);
    EXPECT_TRUE(none.empty());
}

} // namespace
