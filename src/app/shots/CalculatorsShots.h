#pragma once
// The review shots of the pages CalculatorsLayout.h builds.
#include "app/shots/ShotList.h"

/// The calculators' review shots: the army calculator empty and filled with a boost, a speed-up
/// tab and the energy tab with counts typed.
void AddCalculatorsShots(ShotList& shots);
