#pragma once
// The review shots of the pages HeroesLayout.h builds.
#include "app/shots/ShotList.h"

/// The heroes planner's review shots: the page with an empty filter and with a filter open, a
/// ranked hero's detail page and an excluded hero's.
void AddHeroesShots(ShotList& shots);
