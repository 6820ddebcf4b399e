#pragma once
// Made-up heroes for the heroes planner tests: hero i gives infantry attack i + 1 + quality and,
// from blue up, training speed 2 × quality; the heroes named donate are donate heroes.
#include "RosterFixture.h"
#include "planner/heroes/model/HeroesModel.h"

#include <memory>

namespace heroes_fixture {

using roster_fixture::FilterOf;
using roster_fixture::IncludedIds;

constexpr int kInfantryAtk = 12;
constexpr int kTrainingSpeed = 9;
constexpr int kMaxEnergy = 35;

inline std::unique_ptr<Hero> MakeHero(int id, bool donate = false) {
    auto hero = std::make_unique<Hero>();
    hero->mId = id;
    hero->mIsDonate = donate;
    for (int q = 0; q < Hero::sQualityCount; ++q) {
        ItemProperties& list = hero->mColoredParams[static_cast<std::size_t>(q)];
        list.push_back({kInfantryAtk, static_cast<float>(id + 1 + q)});
        if (q >= 2) {
            list.push_back({kTrainingSpeed, static_cast<float>(2 * q)});
        }
    }
    return hero;
}

} // namespace heroes_fixture
