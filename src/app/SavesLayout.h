#pragma once
// The saved builds: the slot page and its left-panel toggle.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the slot page into `scene` with its rows, tabs and clipboard buttons.
void BuildSavesPages(SceneBuilder& scene);

/// The slot page's review shots: the wardrobe's save list with two used slots and the free one,
/// its load list, and the load-all list.
void AddSavesShots(ShotList& shots);
