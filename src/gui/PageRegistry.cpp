#include "gui/PageRegistry.h"

#include "gui/GuiPageWithFilter.h"

#include <algorithm>

void PageRegistry::AddPage(GuiPage* page) {
    mPages.push_back(page);
}

void PageRegistry::AddPlanner(GuiPageWithFilter* planner, PlannerOrder order) {
    // Kept sorted by order as planners arrive, so reading them costs nothing per recompute.
    const auto at = std::upper_bound(mOrders.begin(), mOrders.end(), order);
    const auto index = at - mOrders.begin();
    mOrders.insert(at, order);
    mPlanners.insert(mPlanners.begin() + index, planner);
}

GuiPageWithFilter* PageRegistry::PlannerOf(const GuiPage* page) const {
    const auto found = std::find(mPlanners.begin(), mPlanners.end(), page);
    return found == mPlanners.end() ? nullptr : *found;
}
