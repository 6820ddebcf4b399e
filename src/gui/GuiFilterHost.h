#pragma once
// What the page host asks of the filter panel when a planner page shows or leaves: the panel lives
// with the planners, above the page framework, so the host reaches it through this seam.
class GuiPageWithFilter;

class GuiFilterHost {
public:
    virtual ~GuiFilterHost() = default;
    /// The panel serves `page` from now on (its filter applies there).
    virtual void SetEnable(GuiPageWithFilter* page, bool isInteractible) = 0;
    virtual void Show(bool animated) = 0;
    virtual void Hide(bool animated) = 0;
    /// No page is served; the panel and its buttons are hidden.
    virtual void SetDisable() = 0;
};
