#pragma once
// What a page tells the page host when it is shown or left, and how it reaches the home page. The
// host (GuiWindow) implements it and registers itself in GuiPage::sHost.
class GuiPage;

class GuiPageHost {
public:
    virtual ~GuiPageHost() = default;
    /// `page`'s object is about to show: the host places it in the window if it is not there yet.
    virtual void OnPageShowing(GuiPage* page) = 0;
    /// `page` is now the shown page: the frame is set up for it.
    virtual void OnPageSelected(GuiPage* page) = 0;
    /// `page` was left.
    virtual void OnPageUnSelected(GuiPage* page) = 0;
    /// Goes to the home page.
    virtual void SelectPageCommon() = 0;
};
