#pragma once
// The talent points the player has to spend: what the player level gives.
#include "shell/Player.h"

#include <cstddef>

inline int TalentPointsLimit() {
    return Player::sLevelPoints[static_cast<std::size_t>(Player::sLevel)];
}
