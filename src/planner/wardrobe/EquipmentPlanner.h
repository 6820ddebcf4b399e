#pragma once
// What the detail pages and the equipment views of other pages need of the wardrobe: its model,
// its global quality, the recompute after a change and the page to return to. The wardrobe page
// implements it and registers itself in `sCurrent` at Init; the pages it opens depend on this and
// not on the wardrobe page itself.
#include "planner/wardrobe/model/EquipmentModel.h"

class GuiPage;

class EquipmentPlanner {
public:
    static inline EquipmentPlanner* sCurrent = nullptr;

    virtual ~EquipmentPlanner() = default;
    virtual EquipmentModel& Model() = 0;
    virtual int GlobalQuality() const = 0;
    /// The recompute after an edit of a slot or socket.
    virtual void OnEquipmentEdited() = 0;
    /// The wardrobe page, which the item page goes back to.
    virtual GuiPage* PlannerPage() = 0;
};
