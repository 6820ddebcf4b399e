#pragma once
// What the detail page of a hero or familiar needs of its planner page: the entries in ranking
// order to browse, the recompute after the user changes one, and the page to go back to. The
// heroes and familiars pages implement it; the detail pages depend on this and not on them.
class GuiPage;
class RosterEntry;

class RosterPlanner {
public:
    virtual ~RosterPlanner() = default;
    /// The entry at ranking position `position`, nullptr outside the planner.
    virtual RosterEntry* EntryAt(int position) const = 0;
    /// The user included or excluded `entry`: the planner remembers to move the included ones to
    /// the front when it shows again, and recomputes.
    virtual void OnEntryVisible(RosterEntry& entry, bool isVisible) = 0;
    /// The user locked or unlocked an entry or changed a hero's quality: the recompute.
    virtual void OnEntryEdited() = 0;
    /// The planner page, which the detail page goes back to.
    virtual GuiPage* PlannerPage() = 0;
};
