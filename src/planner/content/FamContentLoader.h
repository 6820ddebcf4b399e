#pragma once
// Loads familiars.json, the familiar content of the familiars planner (format:
// assets/content/README.md). The app passes the compiled-in resource ":/content/familiars.json".
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <vector>

/// Every familiar of the file at `path` in file order (the planner's first ranking order), or the
/// first problem found, naming the file and the entry ("familiars.json: familiar 3 (id 3):
/// skills[1]: skill 65 (None) is not a skill"). The n familiars have the ids 0..n-1, each once; a
/// pact 0..6; bonuses of properties 0..105 other than NONE; skills 0..66 other than None (65); a
/// war skill 0..66 (None: no war skill) and a war bonus of any property, NONE included, which
/// must be NONE when there is no war skill.
ContentResult<std::vector<FamRecord>> LoadFamCatalogue(const QString& path);

/// The same for the JSON text `json`; `fileName` starts every message.
ContentResult<std::vector<FamRecord>> ParseFamCatalogue(const QByteArray& json,
                                                        const QString& fileName);
inline constexpr ContentFile<std::vector<FamRecord>> kFamiliarsFile{"familiars", ParseFamCatalogue};
