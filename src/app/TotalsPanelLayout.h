#pragma once
// The parts of the totals panel that compare: the bar with the pin buttons (or, while a build is
// pinned, the unpin button and the only-differences switch), the heading of a change preview and
// of the pinned column, and the row template with the columns of the change and the pinned value.
// Wires them to the controller.
#include "planner/ItemPropertyValuePrefab.h"

#include <memory>

class Korvana;
class QWidget;
class SceneBuilder;

/// The comparison bar of the totals panel, under `panel`.
QWidget* BuildComparisonBar(SceneBuilder& scene, QWidget* panel, Korvana& korvana);
/// One totals row under `root`: name, value, change and pinned value.
std::unique_ptr<ItemPropertyValuePrefab> NewTotalsRow(QWidget* root);
