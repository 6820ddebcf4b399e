#pragma once
// The arena team finder's pages: the arena page with its left-panel toggle, and the hero
// selection page it opens for each slot.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the arena's pages into `scene`; the heroes planner must be built before it (its roster
/// is the arena's heroes).
void BuildArenaPages(SceneBuilder& scene);

/// The arena's review shots: an enemy lineup being entered, the hero selection page, a counter
/// shown with its counts and the entry area of the player's own lineup.
void AddArenaShots(ShotList& shots);
