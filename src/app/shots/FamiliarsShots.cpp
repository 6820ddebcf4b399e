/*
 * Adds the familiars planner's states: the page's own two through AddRosterPageShots, then two
 * detail pages opened from entries of that page's model. The detail rows rely on the earlier ones
 * having opened the page and filled its list. Each row looks the page up when it runs, not when
 * the table is built.
 */
#include "app/shots/FamiliarsShots.h"

#include "app/shots/RosterShots.h"
#include "gui/PageRegistry.h"
#include "planner/GuiFilterPanel.h"
#include "planner/RosterLayout.h"
#include "planner/familiars/GuiPageFamInfo.h"
#include "planner/familiars/GuiPageFams.h"

void AddFamiliarsShots(ShotList& shots) {
    const auto fams = [] { return GuiPageFams::Instance; };
    AddRosterPageShots(shots, QStringLiteral("familiars"),
                       []() -> GuiPageWithFilter* { return GuiPageFams::Instance; }, {27, 12, 1});
    shots.push_back({QStringLiteral("fam_info"), [fams] {
                         GuiFilterPanel::Instance->Hide(false);
                         GuiPageFamInfo::Need()->Select(fams()->mModel.At(0), true, false);
                     }});
    shots.push_back({QStringLiteral("fam_info_no_war_skill"), [fams] {
                         // Goes through the entries in model order and stops at the first without
                         // a war skill, so one detail page is opened.
                         for (Fam* fam : fams()->mModel.mEntries) {
                             if (fam->mWarFamParam == EnumFamProperty::None) {
                                 GuiPageFamInfo::Need()->Select(fam, true, false);
                                 return;
                             }
                         }
                     }});
}
