#pragma once
// A hero's main ability. Descriptive: the detail page shows it, no planner rule reads it.
#include <cstdint>

enum class EnumHeroAbilityType : int32_t {
    STR = 0,
    AGI = 1,
    INT = 2,
    COUNT = 3,
};
