#pragma once
// Review shots of the goal optimiser on the filter panel: minimums beside the weights (one that
// does not read among them) with the optimised build previewed and its result bar, and the bar
// naming a minimum no build meets.
#include "app/shots/ShotList.h"

void AddOptimiseShots(ShotList& shots);
