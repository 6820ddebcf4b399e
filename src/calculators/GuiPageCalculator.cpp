/*
 * Disables the filter panel, if there is one, before the base selection, and turns going back into
 * the leave prompt.
 */
#include "calculators/GuiPageCalculator.h"

#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"

void GuiPageCalculator::Select(GuiPage* _prevPage) {
    if (GuiFilterPanel::Instance) {
        GuiFilterPanel::Instance->SetDisable();
    }
    GuiPage::Select(_prevPage);
}

void GuiPageCalculator::SelectPrevPage() {
    GuiWindow::Instance->AskToLeave();
}
