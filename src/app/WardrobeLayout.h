#pragma once
// The equipment planner's pages: the wardrobe (the home page) and its help page.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the wardrobe's pages into `scene` and registers the wardrobe as the home page and the
/// first planner.
void BuildWardrobePages(SceneBuilder& scene);

/// The wardrobe's review shots: the filter open, the character it dresses with the panel open and
/// closed, the item and jewel pages, an empty item page and the help page.
void AddWardrobeShots(ShotList& shots);
