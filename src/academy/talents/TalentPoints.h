#pragma once
// The talent points the player has to spend: what the player level gives.
#include "shell/Player.h"

inline int TalentPointsLimit() {
    return Player::Current().TalentPoints();
}
