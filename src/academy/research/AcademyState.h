#pragma once
// What the academy page shares with its section pages and the research detail page: the
// research model, the mode it is shown in (normal or an exchange offer's, editable or not), the
// research boost and the totals panel. Owned by the academy page; the others point at it.
// Ownership: `mModel` is the academy page's model and `mTotalPanel` the panel the scene keeps;
// neither is owned here.
class Academy;
class GuiAcademyTotalPanel;

struct AcademyState {
    Academy* mModel = nullptr;
    GuiAcademyTotalPanel* mTotalPanel = nullptr;
    /// Shown for an exchange offer: the filter panel only reads, the totals panel is off and
    /// recomputes stay on the page.
    bool mIsForMarket = false;
    /// Nodes may be changed (their detail page opens).
    bool mIsCanEdit = true;
    /// Percent, 0..5000: shortens the research times shown.
    float mResearchBoost = 0.0f;
};
