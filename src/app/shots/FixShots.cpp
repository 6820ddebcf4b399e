/*
 * Brings up two forms, the report form and the research correction form. The first three rows are
 * a chain on the report form: text is typed, then sent, then the form is sent again blank, each
 * from what the row before left open. The last row leaves for the academy page and opens the
 * correction form on one research.
 */
#include "app/shots/FixShots.h"

#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemFix.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "controller/Korvana.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/GuiPageFix.h"
#include "planner/heroes/GuiPageHeroes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

void AddFixShots(ShotList& shots) {
    shots.push_back({QStringLiteral("fix_report"), [] {
                         // The heroes page is selected first because the form is handed the
                         // window's current page on the next line.
                         GuiWindow::Instance->SelectPage(GuiPageHeroes::Instance);
                         GuiPageFix::Need()->Select(GuiWindow::Instance->mCurPage);
                         GuiPageFix::Need()->mInput->setPlainText(
                             QStringLiteral("The attack bonus at quality 4 is 12.5%, not 12%."));
                     }});
    // The review shots run offline: sending keeps the text and says why.
    shots.push_back({QStringLiteral("fix_report_offline"), [] { GuiPageFix::Need()->OnFix(); }});
    // Send with nothing written says why nothing goes.
    shots.push_back({QStringLiteral("fix_report_empty"), [] {
                         // Answers the message the offline row left: Walk fails a state that
                         // leaves an inherited dialog open.
                         GuiPageOkCancel::Need()->Ok();
                         GuiPageFix::Need()->mInput->clear();
                         GuiPageFix::Need()->OnFix();
                     }});
    // Iron Tide of the advanced wonder battles needs two research.
    shots.push_back({QStringLiteral("fix_research"), [] {
                         // The dialog is answered only while it is the current page, before the
                         // academy page is selected.
                         if (GuiWindow::Instance->mCurPage == GuiPageOkCancel::Need()) {
                             GuiPageOkCancel::Need()->Ok();
                         }
                         GuiWindow::Instance->SelectPage(GuiPageAcademy::Instance);
                         GuiPageAcademy::Instance->OnSelectTree(13);
                         GuiPageAcademyTree* section = GuiPageAcademy::Instance->mButtons[13].mPage;
                         section->CodeApply(QStringLiteral("00000000"));
                         // The research is taken by position, index 2 being the third item, so
                         // another order of the tree's items would show another research.
                         GuiPageAcademyItemFix::Need()->Select(section->mTree->Items()[2],
                                                               GuiWindow::Instance->mCurPage);
                     }});
}
