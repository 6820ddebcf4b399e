#pragma once
// The research planner's pages: the academy page with its section buttons and research boost,
// a page per academy section, a node's detail page, and the totals panel of planned research.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds the academy pages into `scene` and registers the academy page as a planner.
void BuildAcademyPages(SceneBuilder& scene);

/// The academy pages' review shots: the academy page, two section pages with levels set, a node's
/// detail page with its costs and a boosted time, and the totals panel shown.
void AddAcademyShots(ShotList& shots);
