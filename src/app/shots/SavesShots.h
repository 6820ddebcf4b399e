#pragma once
// The review shots of the pages SavesLayout.h builds.
#include "app/shots/ShotList.h"

/// The slot page's review shots: the wardrobe's save list with two used slots and the free one,
/// its load list, and the load-all list.
void AddSavesShots(ShotList& shots);
