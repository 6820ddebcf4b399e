/*
 * Decides which masks are lineups and puts counters in order by how well their votes support them.
 * The ranking scores each counter once with `WilsonLowerBound`, sorts only as far as the limit,
 * and writes the winners back into the caller's vector.
 */
#include "server/arena/ArenaRules.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace server {

namespace {

/// The normal quantile of a two-sided 95 % interval.
constexpr double Z = 1.959963984540054;

} // namespace

bool IsLineup(std::int64_t mask, const ArenaRules& rules) {
    // Counted as unsigned, so bit 63, the sign bit, stands for a hero like the others.
    const auto bits = static_cast<std::uint64_t>(mask);
    return std::popcount(bits) == rules.lineupSize && (bits & ~rules.heroes.known) == 0;
}

bool HoldsDonateHero(std::int64_t mask, const ArenaHeroes& heroes) {
    return (static_cast<std::uint64_t>(mask) & heroes.donate) != 0;
}

double WilsonLowerBound(std::int32_t likes, std::int32_t dislikes) {
    // Without likes the bound is 0, which the formula only comes near to in floating point.
    if (likes <= 0) {
        return 0;
    }
    // Converted before adding, so large counts cannot overflow 32 bits.
    const double n = static_cast<double>(likes) + static_cast<double>(dislikes);
    const double share = static_cast<double>(likes) / n;
    const double z2 = Z * Z;
    // Few votes pull the bound down: 1 like and no dislikes gives about 0.21, while 9 likes and 1
    // dislike gives about 0.60 and ranks higher despite the smaller share.
    const double centre = share + z2 / (2 * n);
    const double spread = Z * std::sqrt(share * (1 - share) / n + z2 / (4 * n * n));
    return (centre - spread) / (1 + z2 / n);
}

void RankCounters(std::vector<protocol::messages::CounterLineup>& counters, std::size_t limit) {
    using protocol::messages::CounterLineup;
    struct Ranked {
        double bound;
        CounterLineup counter;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(counters.size());
    for (const CounterLineup& counter : counters) {
        ranked.push_back({WilsonLowerBound(counter.likes, counter.dislikes), counter});
    }
    // Counters without likes all have bound 0 and equal likes, so for them the dislikes decide.
    const auto better = [](const Ranked& a, const Ranked& b) {
        if (a.bound != b.bound) {
            return a.bound > b.bound;
        }
        if (a.counter.likes != b.counter.likes) {
            return a.counter.likes > b.counter.likes;
        }
        if (a.counter.dislikes != b.counter.dislikes) {
            return a.counter.dislikes < b.counter.dislikes;
        }
        return a.counter.team < b.counter.team;
    };
    // A limit above the list's size would put the sort's middle iterator past the end.
    const std::size_t kept = std::min(limit, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept),
                      ranked.end(), better);
    counters.clear();
    for (std::size_t i = 0; i < kept; ++i) {
        counters.push_back(ranked[i].counter);
    }
}

} // namespace server
