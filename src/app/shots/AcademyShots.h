#pragma once
// The review shots of the pages AcademyLayout.h builds.
#include "app/shots/ShotList.h"

/// The academy pages' review shots: the academy page, two section pages with levels set, a node's
/// detail page with its costs and a boosted time, and the totals panel shown.
void AddAcademyShots(ShotList& shots);
