/*
 * Couples a tab's content to its toggle; the constructor also goes through OnSwitch(), so a tab
 * that starts checked plays the click.
 */
#include "calculators/GuiCalcTabHelper.h"

#include "engine/Widgets.h"
#include "gui/GuiSound.h"

GuiCalcTabHelper::GuiCalcTabHelper(QAbstractButton* toggle, QWidget* content)
    : mToggle(toggle), mTabContent(content) {
    OnSwitch();
}

void GuiCalcTabHelper::OnSwitch() {
    const bool on = mToggle && mToggle->isChecked();
    engine::SetShown(mTabContent, on);
    if (on) {
        GuiSound::Click();
    }
}
