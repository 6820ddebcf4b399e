#pragma once
// The review shots of the pages FixLayout.h builds.
#include "app/shots/ShotList.h"

/// The forms' review shots: the report form over the heroes page with a text typed, its message
/// when it cannot be sent, and the research correction form of a node with prerequisites.
void AddFixShots(ShotList& shots);
