#pragma once
// A familiar's pact. Its display texts are Fam::sPacts, shown as they are in every language.
#include <cstdint>

enum class EnumFamType : int32_t {
    Pact1A = 0,
    Pact1B = 1,
    Pact2A = 2,
    Pact2B = 3,
    Pact3 = 4,
    Pact4 = 5,
    Donate = 6,
};

/// The number of pacts, the length of Fam::sPacts.
inline constexpr int32_t FamTypeCount = 7;
