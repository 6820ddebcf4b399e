/*
 * Registers the page and has the count fields of its blocks kept between runs; they are gathered
 * once, in Init, so the blocks must be filled before it.
 */
#include "calculators/GuiPageCalcSpeed.h"

#include "calculators/CalculatorTexts.h"
#include "localisation/LocalizeManager.h"

void GuiPageCalcSpeed::Init() {
    Register(this);
    std::vector<QPointer<QWidget>> inputs;
    for (const auto& block : mCalculators) {
        for (const auto& row : block->mElements) {
            inputs.emplace_back(row->mTimeSum);
        }
    }
    KeepInputs(sKeptKey, std::move(inputs));
    GuiPageCalculator::Init();
}

QString GuiPageCalcSpeed::GetTitleText() {
    return LocalizeManager::GetText(CalculatorTexts::SpeedTitle);
}
