/*
 * Builds the pair of states that planner pages share, so their files add just their own detail
 * pages. The first row opens the page with a cleared filter, and the second opens the filter panel
 * over that result, so the two must stay together and in this order.
 */
#include "app/shots/RosterShots.h"

#include "gui/GuiPageWithFilter.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageRosterInfo.h"
#include "planner/RosterLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void AddRosterPageShots(ShotList& shots, const QString& name, GuiPageWithFilter* (*page)(),
                        std::vector<int> properties) {
    shots.push_back({name, [page] {
                         GuiWindow& window = *GuiWindow::Instance;
                         window.SelectPageCommon();
                         GuiFilterPanel::Instance->ClearFilter();
                         // SelectPageCommon has run by now, so the page is opened from the common
                         // page whatever state came before.
                         page()->SelectFromGui(window.mCurPage);
                         page()->ApplyFilter();
                         SettleFrame();
                     }});
    // The list is moved into the row because it runs after this function has returned. It is only
    // read there, so the row gives the same result in each language Walk repeats it for.
    shots.push_back({name + QStringLiteral("_filter"), [properties = std::move(properties)] {
                         GuiFilterPanel& filter = *GuiFilterPanel::Instance;
                         filter.Show(false);
                         SettleFrame();
                         for (int property : properties) {
                             filter.AddFilterProperty(filter.LabelOf(property));
                         }
                     }});
}
