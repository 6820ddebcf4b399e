#pragma once
// Base of the planner pages: they use the filter panel and add their bonuses into the totals.
#include "gui/GuiPage.h"
#include "planner/model/Totals.h"

#include <functional>

class GuiPageWithFilter : public GuiPage {
public:
    using GuiPage::GuiPage;

    /// After a change of a planner: the all-planner recompute while the common-totals switch is
    /// on, else the planner's own. Set by the controller, which knows the switch and every planner.
    static inline std::function<void(GuiPageWithFilter&)> sOnPlannerChanged;
    /// Shows `planner`'s own totals in the totals panel; set by the controller.
    static inline std::function<void(GuiPageWithFilter& planner, const Totals&)> sShowTotals;

    bool HasFilter() override { return true; }
    /// Re-applies the filter panel's current filter to the page's lists.
    virtual void ApplyFilter() = 0;
    /// Whether the jewel-search switch changes this page's ranking.
    virtual bool SearchesJewels() const { return false; }
    /// The player level changed while the page shows.
    virtual void OnLevelChanged() {}
    /// Adds the page's bonuses into `totals` and rewrites the page's build code; never clears or
    /// shows totals.
    virtual void RecalcProperties(Totals& totals) = 0;
    /// The single-page recompute: fresh totals with this page's bonuses only, shown.
    void RecalcPropertiesPrivate();
    /// The recompute after a change of this page (see sOnPlannerChanged).
    void RecalcTotals();
};
