#pragma once
// Made-up equipment for the planner tests: items and jewels with the same bonuses at every
// quality, and filters.
#include "planner/model/Filter.h"
#include "planner/wardrobe/model/Item.h"
#include "planner/wardrobe/model/Jewel.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace equipment_fixture {

constexpr int kInfantryAtk = 12;
constexpr int kRangedAtk = 13;
constexpr int kTrainingSpeed = 9;
constexpr int kCavalryDef = 19;
constexpr int kTrapDef = 21;
constexpr int kArmyAtk = 27;
constexpr int kArmyDef = 28;
constexpr int kMaxEnergy = 35;

inline std::unique_ptr<Item> MakeItem(int kind, std::initializer_list<ItemProperty> bonuses,
                                      int nameId = 0, int level = 1, int set = 0) {
    auto item = std::make_unique<Item>();
    item->mType = kind;
    item->mNameId = nameId;
    item->mLevel = level;
    item->mSet = set;
    for (ItemProperties& list : item->mColoredParams) {
        list = bonuses;
    }
    return item;
}

inline std::unique_ptr<Jewel> MakeJewel(int kind, std::initializer_list<ItemProperty> bonuses,
                                        bool donate = false) {
    auto jewel = std::make_unique<Jewel>();
    jewel->mType = kind;
    jewel->mNameId = kind;
    jewel->mIsDonate = donate;
    for (ItemProperties& list : jewel->mColoredParams) {
        list = bonuses;
    }
    return jewel;
}

/// A filter of entries (property, weight) in the order given, with the switches at their start.
inline Filter FilterOf(const std::vector<std::pair<int, float>>& entries) {
    Filter filter;
    for (const auto& [property, weight] : entries) {
        filter.mEntries.push_back({property, weight});
    }
    return filter;
}

} // namespace equipment_fixture
