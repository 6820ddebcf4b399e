#pragma once
// The army calculator: what training troops costs and gives. A block per troop kind with a row per
// tier; each block shows its sums, the page the sums over every block. A training boost (a
// percentage, 0 to 5000) shortens every time, and can be filled from the training speed the
// planners add up to. A top-level page: going back asks whether to leave the app. Main thread
// only.
#include "calculators/GuiArmyCalc.h"
#include "calculators/GuiPageCalculator.h"
#include "engine/Singleton.h"

#include <QLineEdit>
#include <functional>

class GuiPageCalcArmy : public GuiPageCalculator,
                        public GuiArmyCalcHost,
                        public Singleton<GuiPageCalcArmy> {
public:
    /// The settings key the boost and the counts are kept under between runs.
    static inline const QString sKeptKey = QStringLiteral("Build_CalcArmy");

    using GuiPageCalculator::GuiPageCalculator;

    /// The boost field shows "0", the page's fields are empty; the boost and the counts are kept.
    void Init() override;
    QString GetTitleText() override;

    /// The boost field changed: a boost outside 0..5000 or unreadable becomes 0 (the field "0");
    /// every block is recomputed with it.
    void OnTrainingBoost();
    float TrainingBoost() const override { return mTrainingBoost; }
    /// A block changed: the page's sums are the blocks' sums (their times boosted).
    void OnCalcChanged() override;
    /// Shows the page's sums; a total time of 0 shows as 00:00:00.
    void UpdateTrainingTime();
    /// Every block reset, the page's fields emptied and the boost back to 0.
    void OnTrainingReset();
    /// Fills the boost with the training speed of the build (mBuildTrainingSpeed).
    void OnBoostFromBuild();

    std::vector<std::unique_ptr<GuiArmyCalc>> mArmyCalculators;
    QPointer<QLineEdit> mTrainingBoostField;
    /// The fields of the page's seven sums, indexed by TroopValue.
    GuiArmyCalc::Fields mFields;
    float mTrainingBoost = 0.0f;
    TroopValues mSums{};
    /// The training speed (percent) the planners add up to; set by the scene.
    std::function<double()> mBuildTrainingSpeed;

private:
    /// Writes `text` into the boost field without it reporting a change.
    void SetBoostText(const QString& text);
};
