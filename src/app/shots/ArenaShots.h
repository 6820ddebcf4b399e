#pragma once
// The review shots of the pages ArenaLayout.h builds.
#include "app/shots/ShotList.h"

/// The arena's review shots: an enemy lineup being entered, the hero selection page, a counter
/// shown with its counts and the entry area of the player's own lineup.
void AddArenaShots(ShotList& shots);
