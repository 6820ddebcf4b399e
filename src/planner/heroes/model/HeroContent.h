#pragma once
// Fills the heroes model with the game's heroes, read from the content file that comes with the
// app.
#include <QString>

class HeroesModel;

/// Gives the model the heroes of heroes.json in `directory` (":/content" in the app), in content
/// order. Called once, before the model's Init. Content that fails its checks is a build fault:
/// the problem is written to the error output and the planner stays without heroes.
void LoadHeroContent(HeroesModel& model, const QString& directory = QStringLiteral(":/content"));
