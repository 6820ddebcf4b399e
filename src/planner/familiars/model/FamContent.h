#pragma once
// Fills the familiars model with the game's familiars, read from the content file that comes with
// the app.
#include "planner/content/ContentSource.h"

class FamsModel;

/// Gives the model the familiars of familiars.json in `source` (the packed content in the app),
/// in content order. Called once, before the model's Init. Content that fails its checks is a build
/// fault: the problem is written to the error output and the planner stays without familiars.
void LoadFamContent(FamsModel& model, const ContentSource& source = ContentSource::Packed());
