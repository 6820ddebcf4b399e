#pragma once
// The review shots of the pages WardrobeLayout.h builds.
#include "app/shots/ShotList.h"

/// The wardrobe's review shots: the filter open, the character it dresses with the panel open and
/// closed, the item and jewel pages, an empty item page and the help page.
void AddWardrobeShots(ShotList& shots);
