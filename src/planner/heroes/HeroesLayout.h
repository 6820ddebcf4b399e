#pragma once
// The heroes planner's pages: the heroes page and the hero detail page.

class SceneBuilder;

/// Builds the heroes pages into `scene`, registers the heroes page as the planner of the heroes
/// and gives it its left-panel toggle.
void BuildHeroesPages(SceneBuilder& scene);
