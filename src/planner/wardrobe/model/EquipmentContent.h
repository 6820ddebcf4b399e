#pragma once
// Fills the equipment model with the game's equipment: the items of every slot (in content order,
// which fixes their ids) and the jewels, read from the content files that come with the app.
#include "planner/content/ContentSource.h"

class EquipmentModel;

/// Gives the model's slots the content's items and the model the content's jewels, from
/// `source` (the packed content in the app). Called once, before the model's Init.
/// Content that fails its checks is a build fault: the problem is written to the error output
/// and that part of the wardrobe stays empty.
void LoadEquipmentContent(EquipmentModel& model,
                          const ContentSource& source = ContentSource::Packed());
