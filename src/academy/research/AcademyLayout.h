#pragma once
// The research planner's pages: the academy page with its section buttons and research boost,
// a page per academy section, a node's detail page, and the totals panel of planned research.

class BuildTotals;
class SceneBuilder;

/// Builds the academy pages into `scene` and registers the academy page as a planner.
void BuildAcademyPages(SceneBuilder& scene, BuildTotals& totals);
