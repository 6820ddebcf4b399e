#pragma once
// The 33 jewel kinds. The kind number names a jewel in equipment codes, so numbers never change
// meaning. Each stone (its colour) comes in three cuts: shard, prism and heart. Display names come
// from the jewel names table through each jewel's name id.
#include <cstdint>

enum class EnumJewelType : int32_t {
    EMBER_SHARD = 0,
    EMBER_PRISM = 1,
    EMBER_HEART = 2,
    AMBER_SHARD = 3,
    AMBER_PRISM = 4,
    AMBER_HEART = 5,
    SUN_SHARD = 6,
    SUN_PRISM = 7,
    SUN_HEART = 8,
    MOSS_SHARD = 9,
    MOSS_PRISM = 10,
    MOSS_HEART = 11,
    TIDE_SHARD = 12,
    TIDE_PRISM = 13,
    TIDE_HEART = 14,
    FROST_SHARD = 15,
    FROST_PRISM = 16,
    FROST_HEART = 17,
    STORM_SHARD = 18,
    STORM_PRISM = 19,
    STORM_HEART = 20,
    DUSK_SHARD = 21,
    DUSK_PRISM = 22,
    DUSK_HEART = 23,
    DAWN_SHARD = 24,
    DAWN_PRISM = 25,
    DAWN_HEART = 26,
    ASH_SHARD = 27,
    ASH_PRISM = 28,
    ASH_HEART = 29,
    NIGHT_SHARD = 30,
    NIGHT_PRISM = 31,
    NIGHT_HEART = 32,
    COUNT = 33,
};
