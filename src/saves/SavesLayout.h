#pragma once
// The saved builds: the slot page and its left-panel toggle.

class SceneBuilder;

/// Builds the slot page into `scene` with its rows, tabs and clipboard buttons.
void BuildSavesPages(SceneBuilder& scene);
