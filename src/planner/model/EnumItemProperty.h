#pragma once
// The bonus properties every planner adds into one table of totals. The numbers are what content
// files, build codes and every table indexed by property use; the member names never appear in
// stored data. Some names carry old spellings (CAVARLY_*, REDUCES_ENEMY_ARMY_NAX_HP, the double
// underscore of MONSTER_HUNT__STARTING_MP, the mixed case of 103 to 105); they are kept as they are
// because the rest of the app knows them by these names.
#include <cstdint>

enum class EnumItemProperty : int32_t {
    CONSTRUCTION_SPEED = 0,
    RESEARCH_SPEED = 1,
    FOOD_PRODUCTION_RATE = 2,
    GOLD_PRODUCTION_RATE = 3,
    RESOURCES_GATHERING_SPEED = 4,
    STONE_PRODUCTION_RATE = 5,
    TIMBER_PRODUCTION_RATE = 6,
    ORE_PRODUCTION_RATE = 7,
    PLAYER_EXP_BOOST = 8,
    TRAINING_SPEED = 9,
    REDUCED_UPKEEP = 10,
    WALL_DEF_BOOST = 11,
    INFANTRY_ATK = 12,
    RANGED_ATK = 13,
    CAVARLY_ATK = 14,
    SIEGE_ENGINE_ATK = 15,
    TRAP_ATK = 16,
    INFANTRY_DEF = 17,
    RANGED_DEF = 18,
    CAVARLY_DEF = 19,
    SIEGE_ENGINE_DEF = 20,
    TRAP_DEF = 21,
    // Maximum health runs infantry, cavalry, ranged: not the order of attack and defence.
    INFANTRY_MAX_HP = 22,
    CAVARLY_MAX_HP = 23,
    RANGED_MAX_HP = 24,
    SIEGE_ENGINE_MAX_HP = 25,
    TRAP_MAX_HP = 26,
    ARMY_ATK = 27,
    ARMY_DEF = 28,
    ARMY_MAX_HP = 29,
    ARMY_CAPACITY = 30,
    ENEMY_ARMY_DEF_DEBUFF = 31,
    ENEMY_ARMY_MAX_HP_DEBUFF = 32,
    TRAVEL_SPEED = 33,
    ENERGY_SAVER = 34,
    MAX_ENERGY = 35,
    MONSTER_HUNT_DMG_BOOST = 36,
    MONSTER_HUNT__STARTING_MP = 37,
    MONSTER_HUNT_TRAVEL_SPEED = 38,
    TRAP_CONSTRUCTION_SPEED = 39,
    MERGING_SPEED_BOOST_PACT = 40,
    FAMILIAR_TRAINING_LVL_EXP_BOOST = 41,
    FAMILIAR_SKILL_EXP_BOOST = 42,
    MERGING_SPEED_BOOST_SKILLSTONES = 43,
    FORGING_SPEED = 44,
    ENERGY_REGENERATION = 45,
    VAULT_STORAGE = 46,
    GEM_GATHERING_SPEED = 47,
    WALL_MAX_HP = 48,
    MONSTER_HUNT_IN_A_ROW = 49,
    MONSTER_HUNT_MAX_HP = 50,
    MONSTER_HUNT_HEALING = 51,
    WALL_REPAIR_SPEED = 52,
    HEALING_SPEED = 53,
    BARRACKS_CAPACITY = 54,
    INNATE_TALENT = 55,
    QUICK_SWAP = 56,
    BIGGER_ARMY = 57,
    GATHERING_TROOPS_TRAVEL_SPEED = 58,
    INFIRMARY_CAPACITY = 59,
    GOLD_STORAGE = 60,
    FOOD_STORAGE = 61,
    STONE_STORAGE = 62,
    TIMBER_STORAGE = 63,
    ORE_STORAGE = 64,
    MAX_DEPOSIT = 65,
    SUPPLY_CAPACITY = 66,
    TAX_BREAK = 67,
    SUPPLY_TROOPS_TRAVEL_SPEED = 68,
    MORE_GATHERERS = 69,
    REDUCES_ENEMY_ARMY_DEF = 70,
    REDUCES_ENEMY_ARMY_NAX_HP = 71,
    REDUCES_ENEMY_ARMY_ATK = 72,
    STAMINA_LIMIT = 73,
    SHELTER_EXPANSION = 74,
    REDUCES_TRANSMUTATION_TIME = 75,
    ANIMA_PRODUCTION = 76,
    ANIMA_STORAGE = 77,
    FAMILIAR_TRAINING_TIME = 78,
    EXTRA_SUPPLIES = 79,
    ALLIED_TROOPS_TRAVEL_SPEED = 80,
    ALTAR_STAT_BOOST_DURATION = 81,
    HIDDEN_TALENT = 82,
    MAX_ALLIED_ARMY_SIZE = 83,
    PACT_MERGING = 84,
    LEADER_ESCAPE = 85,
    MAX_WONDER_ARMY_SIZE = 86,
    REDUCES_ENEMY_RANGED_DEF = 87,
    REDUCES_ENEMY_RANGED_MAX_HP = 88,
    REDUCES_ENEMY_RANGED_ATK = 89,
    REDUCES_ENEMY_INFANTRY_DEF = 90,
    REDUCES_ENEMY_INFANTRY_MAX_HP = 91,
    REDUCES_ENEMY_INFANTRY_ATK = 92,
    REDUCES_ENEMY_CAVALRY_DEF = 93,
    REDUCES_ENEMY_CAVALRY_MAX_HP = 94,
    REDUCES_ENEMY_CAVALRY_ATK = 95,
    COALITION_ARMY_ATK = 96,
    // No property: inside the range, never shown, refused by the filter and by content files.
    NONE = 97,
    CRAFTING_SPEED = 98,
    LUNITE_PRODUCTION = 99,
    LUNITE_STORAGE = 100,
    CRAFTING_CAPACITY = 101,
    WONDER_TRAVEL_SPEED = 102,
    Infantry_Ranged_Boost = 103,
    Ranged_Cavalry_Boost = 104,
    Cavalry_Infantry_Boost = 105,
    // The number of entries of every table indexed by property.
    COUNT = 106,
};

/// Whether `property` is counted as an absolute amount (shown without a unit, whole numbers in
/// content) rather than in percentage points. Exactly twenty properties are flat; NONE and values
/// outside 0..105 are not.
constexpr bool IsFlatProperty(EnumItemProperty property) {
    switch (property) {
    case EnumItemProperty::MAX_ENERGY:
    case EnumItemProperty::MONSTER_HUNT__STARTING_MP:
    case EnumItemProperty::WALL_MAX_HP:
    case EnumItemProperty::MONSTER_HUNT_IN_A_ROW:
    case EnumItemProperty::BARRACKS_CAPACITY:
    case EnumItemProperty::INNATE_TALENT:
    case EnumItemProperty::QUICK_SWAP:
    case EnumItemProperty::BIGGER_ARMY:
    case EnumItemProperty::MAX_DEPOSIT:
    case EnumItemProperty::SUPPLY_CAPACITY:
    case EnumItemProperty::MORE_GATHERERS:
    case EnumItemProperty::SHELTER_EXPANSION:
    case EnumItemProperty::ANIMA_STORAGE:
    case EnumItemProperty::EXTRA_SUPPLIES:
    case EnumItemProperty::ALTAR_STAT_BOOST_DURATION:
    case EnumItemProperty::MAX_ALLIED_ARMY_SIZE:
    case EnumItemProperty::PACT_MERGING:
    case EnumItemProperty::LEADER_ESCAPE:
    case EnumItemProperty::MAX_WONDER_ARMY_SIZE:
    case EnumItemProperty::CRAFTING_CAPACITY:
        return true;
    default:
        return false;
    }
}
