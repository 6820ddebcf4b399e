#pragma once
// The equipment planner's pages: the wardrobe (the home page) and its help page.
class Scene;

/// Builds the wardrobe's pages into `scene`, in the controller's page order.
void BuildWardrobePages(Scene& scene);
