#pragma once
// The review shots of the pages TranslateLayout.h builds.
#include "app/shots/ShotList.h"

/// The translation pages' review shots: the language and section page with its language list
/// open, an entry of the words table in Russian with a long English source and its shipped
/// translation, and the message after sending it offline.
void AddTranslateShots(ShotList& shots);
