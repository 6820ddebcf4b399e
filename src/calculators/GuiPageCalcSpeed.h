#pragma once
// The speed-up and energy calculator: tabs of blocks that add up what a stock of speed-up items
// (minutes each) or energy items is worth. A top-level page: going back asks whether to leave the
// app. Main thread only.
#include "calculators/GuiCalcTabHelper.h"
#include "calculators/GuiPageCalculator.h"
#include "calculators/SpeedCalculator.h"
#include "engine/Singleton.h"

#include <memory>
#include <vector>

class GuiPageCalcSpeed : public GuiPageCalculator, public Singleton<GuiPageCalcSpeed> {
public:
    /// The settings key the counts are kept under between runs.
    static inline const QString sKeptKey = QStringLiteral("Build_CalcSpeed");

    using GuiPageCalculator::GuiPageCalculator;

    /// The counts are kept with the build.
    void Init() override;
    QString GetTitleText() override;

    /// The blocks, each on its own.
    std::vector<std::unique_ptr<SpeedCalculator>> mCalculators;
    std::vector<std::unique_ptr<GuiCalcTabHelper>> mTabs;
};
