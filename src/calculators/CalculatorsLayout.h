#pragma once
// The calculators: the army calculator and the speed-up and energy calculator, with their
// left-panel toggles, built from the troop and speed-up content.

class BuildTotals;
class SceneBuilder;

/// Builds both calculator pages into `scene`.
void BuildCalculatorsPages(SceneBuilder& scene, BuildTotals& totals);
