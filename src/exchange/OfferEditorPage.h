#pragma once
// What the offer editor's sub-pages (troops, resources, equipment sets) need of the editor: the
// page they open over, and showing it again as it was left when they are done. The editor
// implements it; the sub-pages depend on this and not on the editor.
class GuiPage;

class OfferEditorPage {
public:
    virtual ~OfferEditorPage() = default;
    /// The editor (a sub-page's previous page).
    virtual GuiPage* EditorPage() = 0;
    /// Shows the editor again without filling it anew.
    virtual void ShowAgain() = 0;
};
