/*
 * Registers the speed-up page as the singleton before the shared page set-up and supplies its
 * localised title.
 */
#include "calculators/GuiPageCalcSpeed.h"

#include "calculators/CalculatorTexts.h"
#include "localisation/LocalizeManager.h"

void GuiPageCalcSpeed::Init() {
    Register(this);
    GuiPageCalculator::Init();
}

QString GuiPageCalcSpeed::GetTitleText() {
    return LocalizeManager::GetText(CalculatorTexts::SpeedTitle);
}
