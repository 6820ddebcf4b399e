#pragma once
// The gear sets an item can belong to: NONE and the 28 Tavrenor sets, numbered as in the content
// files. A set names the item and marks donate gear (SUNFORGE and STARCROWN are the donate sets);
// there are no set bonuses. Display names come from the set names table, line = set number.
#include <cstdint>

enum class EnumItemSet : int32_t {
    NONE = 0,
    SUNFORGE = 1,
    STARCROWN = 2,
    EMBERGUARD = 3,
    FROSTWARDEN = 4,
    STORMRIDER = 5,
    IRONROOT = 6,
    DUSKBLADE = 7,
    THORNWALL = 8,
    TIDEKEEPER = 9,
    ASHWOLF = 10,
    GOLDMANE = 11,
    RAVENMARK = 12,
    STONEHEART = 13,
    MOONVEIL = 14,
    BLOODOATH = 15,
    WINDSTEP = 16,
    WILDWOOD = 17,
    DUNEWALKER = 18,
    SKYWATCH = 19,
    BLACKANVIL = 20,
    SERPENTFANG = 21,
    DAWNBRINGER = 22,
    SHADOWFEN = 23,
    DRAGONSCALE = 24,
    THUNDERHOOF = 25,
    GLASSWING = 26,
    HEARTHFLAME = 27,
    PATHFINDER = 28,
};

/// The number of set values, NONE included: the length of the set names table.
inline constexpr int32_t ItemSetCount = 29;

/// Whether items of `set` are donate items whatever their own flag says.
constexpr bool IsDonateSet(EnumItemSet set) {
    return set == EnumItemSet::SUNFORGE || set == EnumItemSet::STARCROWN;
}
