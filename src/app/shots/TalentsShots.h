#pragma once
// The review shots of the pages TalentsLayout.h builds.
#include "app/shots/ShotList.h"

/// The talent pages' review shots: the trees empty, filled by a filter at level 60, and a
/// talent's detail page.
void AddTalentsShots(ShotList& shots);
