#pragma once
// Base of the planner pages: they use the filter panel and add their bonuses into the totals.
#include "gui/GuiPage.h"

#include <array>

class ItemPropertyValuePrefab;

/// The totals rows, one per bonus property (index = property).
using PropertyRows = std::array<ItemPropertyValuePrefab*, 106>;

class GuiPageWithFilter : public GuiPage {
public:
    using GuiPage::GuiPage;

    bool HasFilter() override { return true; }
    /// Re-applies the filter panel's current filter to the page's lists.
    virtual void ApplyFilter() = 0;
    /// Adds the page's bonuses into `properties` and rewrites the page's build code; never clears,
    /// shows, orders or recomputes rows.
    virtual void RecalcProperties(PropertyRows& properties) = 0;
    /// The single-page recompute: clears every row, adds this page's bonuses, lays the rows out.
    void RecalcPropertiesPrivate();
};
