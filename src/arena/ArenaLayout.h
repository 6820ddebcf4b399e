#pragma once
// The arena team finder's pages: the arena page with its left-panel toggle, and the hero
// selection page it opens for each slot.

class LobbySession;
class SceneBuilder;

/// Builds the arena's pages into `scene`; the heroes planner must be built before it (its roster
/// is the arena's heroes).
void BuildArenaPages(SceneBuilder& scene, LobbySession& lobby);
