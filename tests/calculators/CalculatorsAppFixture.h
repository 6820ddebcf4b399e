#pragma once
// The booted app on the calculator pages, with the player's typing into their fields.
#include "HeadlessApp.h"
#include "calculators/GuiPageCalcArmy.h"
#include "calculators/GuiPageCalcSpeed.h"
#include "controller/Korvana.h"
#include "gui/GuiWindow.h"

#include <gtest/gtest.h>

class CalculatorsAppTest : public ::testing::Test {
protected:
    CalculatorsAppTest() { Korvana::Instance->ProcessInput(true, 0); }

    static GuiPageCalcArmy& Army() { return *GuiPageCalcArmy::Need(); }
    static GuiPageCalcSpeed& Speed() { return *GuiPageCalcSpeed::Need(); }
    GuiPage* Shown() const { return mApp.Window().mCurPage; }

    HeadlessApp mApp;
};
