#pragma once
// The familiars planner's pages: the familiars page and the familiar detail page.

class SceneBuilder;

/// Builds the familiars pages into `scene`, registers the familiars page as the planner of the
/// familiars and gives it its left-panel toggle.
void BuildFamiliarsPages(SceneBuilder& scene);
