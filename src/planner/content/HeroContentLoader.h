#pragma once
// Loads heroes.json, the hero content of the heroes planner (format: assets/content/README.md).
// The app passes the compiled-in resource ":/content/heroes.json".
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <vector>

/// Every hero of the file at `path` in file order (the planner's first ranking order), or the
/// first problem found, naming the file and the entry ("heroes.json: hero 4: id 2 appears
/// twice"). The n heroes have the ids 0..n-1, each once; ability 0..2, attack 0..1, and five bonus
/// lists whose properties are 0..105 other than NONE.
ContentResult<std::vector<HeroRecord>> LoadHeroCatalogue(const QString& path);

/// The same for the JSON text `json`; `fileName` starts every message.
ContentResult<std::vector<HeroRecord>> ParseHeroCatalogue(const QByteArray& json,
                                                          const QString& fileName);
inline constexpr ContentFile<std::vector<HeroRecord>> kHeroesFile{"heroes", ParseHeroCatalogue};
