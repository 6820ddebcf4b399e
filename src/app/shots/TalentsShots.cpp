/*
 * Adds the talent pages' states to the shot list as lambdas that drive the live pages. They run
 * later and in list order, each from what the one before left, and look up the page instances only
 * then.
 */
#include "app/shots/TalentsShots.h"

#include "academy/talents/GuiPageTalents.h"
#include "gui/GuiWindow.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/GuiFilterPanel.h"
#include "shell/Player.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

void AddTalentsShots(ShotList& shots) {
    const auto talents = [] { return GuiPageTalents::Instance; };
    const auto filter = [] { return GuiFilterPanel::Instance; };
    shots.push_back({QStringLiteral("talents"), [talents] {
                         // Without this, properties chosen by earlier shots would still be in the
                         // filter when talents_filled adds its four.
                         GuiFilterPanel::Instance->ClearFilter();
                         GuiWindow::Instance->SelectPage(talents());
                         talents()->ResetTalents();
                     }});
    shots.push_back({QStringLiteral("talents_filled"), [talents, filter] {
                         for (int property : {12, 17, 9, 22}) {
                             filter()->AddFilterProperty(filter()->LabelOf(property));
                         }
                         talents()->ApplyFilter();
                     }});
    shots.push_back({QStringLiteral("talent_info"), [talents] { talents()->OnTalentClicked(0); }});
    shots.push_back({QStringLiteral("talent_info_locked"), [talents] {
                         // Closes the detail page that talent_info opened before another talent is
                         // clicked.
                         GuiWindow::Instance->OnClose();
                         talents()->OnTalentClicked(4);
                     }});
}
