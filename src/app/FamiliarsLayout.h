#pragma once
// The familiars planner's pages: the familiars page and the familiar detail page.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the familiars pages into `scene`, registers the familiars page as the planner of the
/// familiars and gives it its left-panel toggle.
void BuildFamiliarsPages(SceneBuilder& scene);

/// The familiars planner's review shots: the page with an empty filter and with a filter open, a
/// ranked familiar's detail page with its war line and one without a war skill.
void AddFamiliarsShots(ShotList& shots);
