#pragma once
// The talent planner's pages: the talents page with its two trees and a talent's detail page.

class SceneBuilder;

/// Builds the talent pages into `scene` and registers the talents page as a planner.
void BuildTalentsPages(SceneBuilder& scene);
