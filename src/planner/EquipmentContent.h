#pragma once
// Fills the wardrobe with the game's equipment: the items of every slot (in content order, which
// fixes their ids) and the jewels, read from the content files that come with the app.
class GuiPageWardrobe;

/// Adds the content's items to the wardrobe's slots and its jewels to the jewel array. Called
/// once while the scene is built, before the wardrobe's Init.
void LoadEquipmentContent(GuiPageWardrobe& wardrobe);
