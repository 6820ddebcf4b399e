/*
 * Switches the filter panel off when a calculator page is selected, and holds the registration
 * that keeps its inputs.
 */
#include "calculators/GuiPageCalculator.h"

#include "engine/KeptFields.h"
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

void GuiPageCalculator::KeepInputs(const QString& key, std::vector<QPointer<QWidget>> inputs) {
    // The registration is held by the page; a second call would replace it.
    mKeptInputs = engine::KeptParts::Add(engine::KeptFieldsPart(key, std::move(inputs)));
}
