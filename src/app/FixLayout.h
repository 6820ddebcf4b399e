#pragma once
// The correction forms: the report form the frame's correction button opens over any page that
// offers it, and the research correction form a research node's detail page opens.
#include "app/ShotList.h"

class SceneBuilder;

/// Builds both forms into `scene` (after the academy pages, whose model the research form reads).
void BuildFixPages(SceneBuilder& scene);

/// The forms' review shots: the report form over the heroes page with a text typed, its message
/// when it cannot be sent, and the research correction form of a node with prerequisites.
void AddFixShots(ShotList& shots);
