#pragma once
// Every page of the app, in the order the subsystems registered them, and the planners among them
// in the order the all-planner recompute adds them. Filled once while the scene is built (each
// subsystem's layout registers its own pages); the controller, the page host and the filter
// panel read it instead of naming any page. Owned by the scene; pages are not owned.
// Ownership: its raw pointers name the pages that the scene owns for the whole run; none is owned
// here.
#include <vector>

class GuiPage;
class GuiPageWithFilter;

/// The all-planner recompute adds planners in this order; planners not built are absent.
enum class PlannerOrder { Wardrobe, Talents, Heroes, Research, Familiars };

class PageRegistry {
public:
    void AddPage(GuiPage* page);
    /// Registers a planner page (also add it as a page).
    void AddPlanner(GuiPageWithFilter* planner, PlannerOrder order);
    /// The page shown at start and by a page without a previous page.
    void SetHome(GuiPage* page) { mHome = page; }

    /// Pages in registration order, the order they are initialised in.
    const std::vector<GuiPage*>& Pages() const { return mPages; }
    /// Planners in recompute order.
    const std::vector<GuiPageWithFilter*>& Planners() const { return mPlanners; }
    /// The planner that `page` is, nullptr when it is none.
    GuiPageWithFilter* PlannerOf(const GuiPage* page) const;
    GuiPage* Home() const { return mHome; }

private:
    std::vector<GuiPage*> mPages;
    std::vector<GuiPageWithFilter*> mPlanners;
    std::vector<PlannerOrder> mOrders;
    GuiPage* mHome = nullptr;
};
