#pragma once
// Fills the heroes model with the game's heroes, read from the content file that comes with the
// app.
#include "planner/content/ContentSource.h"

class HeroesModel;

/// Gives the model the heroes of heroes.json in `source` (the packed content in the app), in
/// content order. Called once, before the model's Init. Content that fails its checks is a build
/// fault: the problem is written to the error output and the planner stays without heroes.
void LoadHeroContent(HeroesModel& model, const ContentSource& source = ContentSource::Packed());
