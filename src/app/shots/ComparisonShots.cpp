/*
 * Appends the review shots of the totals' comparisons. The first pins one filtered build and
 * dresses another beside it, the second narrows that same comparison to the differing rows, and
 * the third drops the pin and previews a talent level. The second therefore has to follow the
 * first directly.
 */
#include "app/shots/ComparisonShots.h"

#include "academy/talents/GuiPageTalentInfo.h"
#include "academy/talents/GuiPageTalents.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

void AddComparisonShots(ShotList& shots) {
    // The build the wardrobe shots left is pinned, then the filter dresses it for defence.
    shots.push_back({QStringLiteral("totals_pinned"), [] {
                         GuiPageWardrobe* wardrobe = GuiPageWardrobe::Instance;
                         GuiWindow::Instance->SelectPage(wardrobe);
                         GuiFilterPanel& panel = *GuiFilterPanel::Instance;
                         panel.ClearFilter();
                         for (int property : {12, 27}) {
                             panel.AddFilterProperty(panel.LabelOf(property));
                         }
                         wardrobe->ApplyFilter();
                         // Pinning comes between the two filters: what properties 12 and 27
                         // produced is held, and the build made for 17, 28 and 22 is compared with
                         // it.
                         Korvana::Instance->OnPinBuild();
                         // Without this the second filter would be added to the first and ask for
                         // five properties.
                         panel.ClearFilter();
                         for (int property : {17, 28, 22}) {
                             panel.AddFilterProperty(panel.LabelOf(property));
                         }
                         wardrobe->ApplyFilter();
                     }});
    shots.push_back({QStringLiteral("totals_pinned_differences"),
                     [] { Korvana::Instance->Pinned().SetOnlyDifferences(true); }});
    shots.push_back({QStringLiteral("talent_info_preview"), [] {
                         // Ends the pinned comparison, so that the totals are left with the
                         // previewed change alone.
                         Korvana::Instance->Pinned().Unpin();
                         GuiPageTalents* talents = GuiPageTalents::Instance;
                         GuiWindow::Instance->SelectPage(talents);
                         talents->ApplyFilter();
                         // The click comes before PreviewLevel, which goes to the info page and
                         // names no talent itself.
                         talents->OnTalentClicked(0);
                         GuiPageTalentInfo::Need()->PreviewLevel(0);
                     }});
}
