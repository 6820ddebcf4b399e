#pragma once
// One planner's build code through the system clipboard, for the frame's copy and paste buttons.
// Pasting takes a bare code or the planner's line of a shared build text (BundleText), and applies
// it only when it names something the planner can use; otherwise the user is told so and the
// planner stays as it was. Main thread only.
class GuiPage;
class PageRegistry;

namespace CodeClipboard {

/// Puts the code of the planner `page` on the clipboard and says so; nothing happens for a page
/// that is no planner or cannot save and load now.
void CopyCode(const PageRegistry& registry, GuiPage* page);
/// Applies the code on the clipboard to the planner `page`; nothing happens for a page that is no
/// planner or cannot save and load now.
void PasteCode(const PageRegistry& registry, GuiPage* page);

} // namespace CodeClipboard
