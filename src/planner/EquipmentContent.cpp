/*
 * Defines the loading step with an empty body, leaving the wardrobe unchanged.
 */
#include "planner/EquipmentContent.h"

#include "planner/GuiPageWardrobe.h"

void LoadEquipmentContent(GuiPageWardrobe&) {}
