#pragma once
// The equipment planner's pages: the wardrobe (the home page) and its help page.

class SceneBuilder;

/// Builds the wardrobe's pages into `scene` and registers the wardrobe as the home page and the
/// first planner.
void BuildWardrobePages(SceneBuilder& scene);
