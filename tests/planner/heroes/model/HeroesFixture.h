#pragma once
// Made-up heroes for the heroes planner tests: hero i gives infantry attack i + 1 + quality and,
// from blue up, training speed 2 × quality; the heroes named donate are donate heroes.
#include "planner/heroes/model/HeroesModel.h"

#include <memory>
#include <set>
#include <vector>

namespace heroes_fixture {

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

/// `count` heroes with ids 0..count-1 in content order, set up at white.
inline void FillModel(HeroesModel& model, int count, const std::set<int>& donate = {}) {
    std::vector<std::unique_ptr<Hero>> heroes;
    for (int id = 0; id < count; ++id) {
        heroes.push_back(MakeHero(id, donate.count(id) > 0));
    }
    model.SetEntries(std::move(heroes));
    const Filter none;
    model.Init({none, 0});
}

/// The ids of the included heroes, in ranking order.
inline std::vector<int> IncludedIds(const HeroesModel& model) {
    std::vector<int> ids;
    for (const Hero* hero : model.mEntries) {
        if (hero->mIsVisible) {
            ids.push_back(hero->mId);
        }
    }
    return ids;
}

} // namespace heroes_fixture
