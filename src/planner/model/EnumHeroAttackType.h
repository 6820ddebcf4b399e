#pragma once
// Whether a hero attacks with weapons or with magic. Descriptive: the detail page shows it, no
// planner rule reads it.
#include <cstdint>

enum class EnumHeroAttackType : int32_t {
    PHYSICAL = 0,
    MAGIC = 1,
    COUNT = 2,
};
