/*
 * Adds the heroes planner's states: the page's own two through AddRosterPageShots, then the detail
 * pages of the first and the last entry of its model. Both detail rows read the list as the filter
 * rows left it, so they must stay after them.
 */
#include "app/shots/HeroesShots.h"

#include "app/shots/RosterShots.h"
#include "gui/PageRegistry.h"
#include "planner/GuiFilterPanel.h"
#include "planner/RosterLayout.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"

void AddHeroesShots(ShotList& shots) {
    const auto heroes = [] { return GuiPageHeroes::Instance; };
    AddRosterPageShots(shots, QStringLiteral("heroes"),
                       []() -> GuiPageWithFilter* { return GuiPageHeroes::Instance; },
                       {27, 12, 53});
    shots.push_back({QStringLiteral("hero_info"), [heroes] {
                         GuiFilterPanel::Instance->Hide(false);
                         // Set before the entry is read, so At(0) is the first entry after the
                         // change of quality.
                         heroes()->OnGlobalQuality(4);
                         GuiPageHeroInfo::Need()->Select(heroes()->mModel.At(0), true, false);
                     }});
    shots.push_back({QStringLiteral("hero_info_excluded"), [heroes] {
                         // With 40 entries this gives 39; the list must not be empty, as that
                         // would give -1.
                         const auto last = static_cast<int>(heroes()->mModel.mEntries.size()) - 1;
                         GuiPageHeroInfo::Need()->Select(heroes()->mModel.At(last), true, false);
                     }});
}
