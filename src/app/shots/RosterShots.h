#pragma once
// The review shots of the pages RosterLayout.h builds.
#include "app/shots/ShotList.h"

#include <QString>
#include <vector>

class GuiPageWithFilter;

/// The review shots of a planner page, `name` and `name`_filter: the page opened from the left
/// panel with an empty filter (every entry but hidden donate ones, in id order), then the filter
/// panel open with `properties` added one by one, as a player adds them.
void AddRosterPageShots(ShotList& shots, const QString& name, GuiPageWithFilter* (*page)(),
                        std::vector<int> properties);
