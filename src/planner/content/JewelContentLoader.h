#pragma once
// Loads jewels.json, the jewel content of the equipment planner (format:
// assets/content/README.md). The app passes the compiled-in resource ":/content/jewels.json".
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <vector>

/// Every jewel of the file at `path` in file order (the planner's first ranking order), or the
/// first problem found, naming the file and the entry ("jewels.json: jewel 4 (kind 12): missing
/// field \"donate\""). Each of the 33 kinds must appear exactly once, with five bonus lists whose
/// properties are 0..105 other than NONE.
ContentResult<std::vector<JewelRecord>> LoadJewelCatalogue(const QString& path);

/// The same for the JSON text `json`; `fileName` starts every message.
ContentResult<std::vector<JewelRecord>> ParseJewelCatalogue(const QByteArray& json,
                                                            const QString& fileName);
inline constexpr ContentFile<std::vector<JewelRecord>> kJewelsFile{"jewels", ParseJewelCatalogue};
