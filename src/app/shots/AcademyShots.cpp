/*
 * Appends the academy's review shots to the list, each a name with a step that brings the window
 * into the state to be shown. The steps are only stored here and run later, in list order. They
 * build on one another: filter, boost, node levels and an open question carry over from one step
 * to the next, so moving or removing a shot changes those after it.
 */
#include "app/shots/AcademyShots.h"

#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "controller/Korvana.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/GuiFilterPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QTextStream>
#include <QVBoxLayout>

void AddAcademyShots(ShotList& shots) {
    // These helpers look the pages up when a step runs, not when the list is filled, so the list
    // can be made before the pages exist.
    const auto academy = [] { return GuiPageAcademy::Instance; };
    const auto filter = [] { return GuiFilterPanel::Instance; };
    const auto section = [](std::size_t k) { return GuiPageAcademy::Instance->mButtons[k].mPage; };
    shots.push_back({QStringLiteral("academy"), [academy, filter] {
                         // Later shots leave a filter and a boost of 35 behind, so a repeated run
                         // has to clear both first.
                         filter()->ClearFilter();
                         GuiWindow::Instance->SelectPage(academy());
                         academy()->ApplyFilter();
                         academy()->mResearchBoostField->setText(QStringLiteral("0"));
                         // setText sends neither textEdited nor editingFinished, so the handler is
                         // called directly.
                         academy()->OnResearchBoost();
                     }});
    // The military section after a filter on cavalry and army attack has raised it.
    shots.push_back({QStringLiteral("academy_military"), [academy, filter] {
                         for (int property : {14, 27}) {
                             filter()->AddFilterProperty(filter()->LabelOf(property));
                         }
                         academy()->ApplyFilter();
                         academy()->OnSelectTree(2);
                     }});
    shots.push_back({QStringLiteral("academy_economy"), [academy, section] {
                         GuiWindow::Instance->OnClose();
                         // The same index goes to OnSelectTree and to section, here 0 and further
                         // down 13, so that the code sets levels in the section that was selected.
                         academy()->OnSelectTree(0);
                         section(0)->CodeApply(QStringLiteral("AA5732A4A630"));
                     }});
    // The advanced wonder battles' Grand Assault at level 6 of 10, with a boost of 35 %.
    shots.push_back({QStringLiteral("academy_item_info"), [academy, section] {
                         GuiWindow::Instance->OnClose();
                         academy()->mResearchBoostField->setText(QStringLiteral("35"));
                         academy()->OnResearchBoost();
                         academy()->OnSelectTree(13);
                         section(13)->CodeApply(QStringLiteral("53006000"));
                         section(13)->OnNodeClicked(4);
                     }});
    // Iron Tide also needs Hold the Breach of the wonder battles at 10.
    shots.push_back({QStringLiteral("academy_item_locked"), [section] {
                         GuiWindow::Instance->OnClose();
                         // Clicks node 2 of the section whose levels the previous shot set; no
                         // code is applied again.
                         section(13)->OnNodeClicked(2);
                     }});
    // The reset asks first; cancelled, the panel shows the costs.
    shots.push_back({QStringLiteral("academy_totals_reset_question"),
                     [] { GuiAcademyTotalPanel::Instance->AskReset(); }});
    shots.push_back({QStringLiteral("academy_totals"), [] {
                         // The question of the previous shot is still open and has to be answered
                         // before the panel is shown.
                         GuiPageOkCancel::Need()->Cancel();
                         GuiAcademyTotalPanel::Instance->Show(false);
                     }});
}
