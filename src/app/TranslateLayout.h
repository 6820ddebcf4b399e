#pragma once
// The translation pages: the language and section page the frame's translate button opens, and
// the section page that walks through a section's entries.
#include "app/ShotList.h"

class SceneBuilder;

void BuildTranslatePages(SceneBuilder& scene);

/// The translation pages' review shots: the language and section page with its language list
/// open, an entry of the words table in Russian with a long English source and its shipped
/// translation, and the message after sending it offline.
void AddTranslateShots(ShotList& shots);
