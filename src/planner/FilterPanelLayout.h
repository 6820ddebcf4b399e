#pragma once
// The filter panel: its two lists (every bonus, the chosen ones with their weights), the five
// switches and the hide button, built beside the frame it slides over.
class GuiFilterPanel;
class QWidget;
class SceneBuilder;

/// Builds `panel`'s widgets into `frame`; `openButton` is the frame's opener and `totalsPanel`
/// the totals the panel shows beside it. Shown, the panel stands `left` pixels from the frame's
/// left edge (beside the rail).
void BuildFilterPanel(SceneBuilder& scene, QWidget* frame, GuiFilterPanel& panel,
                      QWidget* openButton, QWidget* totalsPanel, int left);
