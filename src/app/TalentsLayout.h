#pragma once
// The talent planner's pages: the talents page with its two trees and a talent's detail page.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the talent pages into `scene` and registers the talents page as a planner.
void BuildTalentsPages(SceneBuilder& scene);

/// The talent pages' review shots: the trees empty, filled by a filter at level 60, and a
/// talent's detail page.
void AddTalentsShots(ShotList& shots);
