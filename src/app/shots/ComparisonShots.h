#pragma once
// Review shots of the totals' comparisons: a pinned build beside the totals (every row, and only
// the rows that differ) and the change a dragged talent level would make.
#include "app/shots/ShotList.h"

void AddComparisonShots(ShotList& shots);
