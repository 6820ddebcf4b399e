#pragma once
// The review shots of the pages FamiliarsLayout.h builds.
#include "app/shots/ShotList.h"

/// The familiars planner's review shots: the page with an empty filter and with a filter open, a
/// ranked familiar's detail page with its war line and one without a war skill.
void AddFamiliarsShots(ShotList& shots);
