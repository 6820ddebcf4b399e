#pragma once
// Loads items.json, the item content of the equipment planner (format: assets/content/README.md).
// The app passes the compiled-in resource ":/content/items.json"; tests pass a file of the source
// tree or the bytes of a fixture.
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>

/// Every item of the file at `path`, or the first problem found, naming the file and the entry
/// ("items.json: item 17 (slot MAIN_HAND): bonuses[3][1]: property 140 out of range 0..105").
/// The file must list each of the six slots once, with at most 255 items each (an equipment code
/// writes an empty slot as FF), ids equal to positions, levels 1..60, sets 0..28, six bonus lists
/// per item and bonus properties 0..105 other than NONE.
ContentResult<ItemCatalogue> LoadItemCatalogue(const QString& path);

/// The same for the JSON text `json`; `fileName` starts every message.
ContentResult<ItemCatalogue> ParseItemCatalogue(const QByteArray& json, const QString& fileName);
inline constexpr ContentFile<ItemCatalogue> kItemsFile{"items", ParseItemCatalogue};
