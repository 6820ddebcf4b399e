#pragma once
// The calculators: the army calculator and the speed-up and energy calculator, with their
// left-panel toggles, built from the troop and speed-up content.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds both calculator pages into `scene`.
void BuildCalculatorsPages(SceneBuilder& scene);

/// The calculators' review shots: the army calculator empty and filled with a boost, a speed-up
/// tab and the energy tab with counts typed.
void AddCalculatorsShots(ShotList& shots);
