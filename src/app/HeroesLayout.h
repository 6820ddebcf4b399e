#pragma once
// The heroes planner's pages: the heroes page and the hero detail page.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the heroes pages into `scene`, registers the heroes page as the planner of the heroes
/// and gives it its left-panel toggle.
void BuildHeroesPages(SceneBuilder& scene);

/// The heroes planner's review shots: the page with an empty filter and with a filter open, a
/// ranked hero's detail page and an excluded hero's.
void AddHeroesShots(ShotList& shots);
