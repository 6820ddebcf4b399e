#pragma once
// Fills the wardrobe with the game's equipment: the items of every slot (in content order, which
// fixes their ids) and the jewels, read from the content files that come with the app.
class GuiPageWardrobe;

/// Gives the wardrobe's slots the content's items and the page the content's jewels. Called once
/// while the scene is built, before the wardrobe's Init. Content that fails its checks is a build
/// fault: the problem is written to the error output and that part of the wardrobe stays empty.
void LoadEquipmentContent(GuiPageWardrobe& wardrobe);
