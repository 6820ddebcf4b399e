/*
 * Adds the sums of the troop kind blocks into page totals and passes the training boost down to
 * them. A block's change arrives at OnCalcChanged, which adds up stored sums; a boost change
 * arrives at OnTrainingBoost, which recomputes each block first. Init expects the blocks and
 * fields to be in place already.
 */
#include "calculators/GuiPageCalcArmy.h"

#include "calculators/CalculatorTexts.h"
#include "calculators/model/CalcFormats.h"
#include "engine/NumberFormat.h"
#include "localisation/LocalizeManager.h"

#include <QSignalBlocker>

void GuiPageCalcArmy::Init() {
    Register(this);
    SetBoostText(QStringLiteral("0"));
    for (const QPointer<QLabel>& field : mFields) {
        if (field) {
            field->clear();
        }
    }
    // The boost first: the counts put back after it are summed with it once.
    std::vector<QPointer<QWidget>> inputs{QPointer<QWidget>(mTrainingBoostField.data())};
    for (const auto& block : mArmyCalculators) {
        for (const auto& row : block->mElements) {
            inputs.emplace_back(row->mCount);
        }
    }
    KeepInputs(sKeptKey, std::move(inputs));
    GuiPageCalculator::Init();
}

QString GuiPageCalcArmy::GetTitleText() {
    return LocalizeManager::GetText(CalculatorTexts::ArmyTitle);
}

void GuiPageCalcArmy::SetBoostText(const QString& text) {
    if (mTrainingBoostField) {
        const QSignalBlocker blocker(mTrainingBoostField);
        mTrainingBoostField->setText(text);
    }
}

void GuiPageCalcArmy::OnTrainingBoost() {
    const std::optional<float> boost =
        CalcFormats::ReadBoost(mTrainingBoostField ? mTrainingBoostField->text() : QString());
    if (!boost) {
        SetBoostText(QStringLiteral("0"));
    }
    // Set before the loop, because the blocks read it back through TrainingBoost() while they
    // recompute.
    mTrainingBoost = boost.value_or(0.0f);
    mSums.fill(0);
    for (const auto& block : mArmyCalculators) {
        block->UpdateTrainingTime();
        AddSums(mSums, block->mSums);
    }
    UpdateTrainingTime();
}

void GuiPageCalcArmy::OnCalcChanged() {
    mSums.fill(0);
    for (const auto& block : mArmyCalculators) {
        AddSums(mSums, block->mSums);
    }
    UpdateTrainingTime();
}

void GuiPageCalcArmy::UpdateTrainingTime() {
    // The block times are already boosted, so no boost is applied here: at 100 percent, 3600 s
    // came in as 1800.
    GuiArmyCalc::ShowSums(mFields, mSums,
                          CalcFormats::TrainingTime(ValueOf(mSums, TroopValue::Time)));
}

void GuiPageCalcArmy::OnTrainingReset() {
    mSums.fill(0);
    for (const auto& block : mArmyCalculators) {
        block->OnReset();
    }
    // Cleared after the blocks, since each block's reset reports to the page, which then fills
    // these fields again.
    for (const QPointer<QLabel>& field : mFields) {
        if (field) {
            field->clear();
        }
    }
    // The field and the boost the times are shortened by say the same.
    SetBoostText(QStringLiteral("0"));
    mTrainingBoost = 0.0f;
}

// setText runs OnTrainingBoost, so a build speed outside 0 to 5000 ends as 0.
void GuiPageCalcArmy::OnBoostFromBuild() {
    if (!mBuildTrainingSpeed || !mTrainingBoostField) {
        return;
    }
    // Written as the field reads it back: invariant, without the float's tail.
    mTrainingBoostField->setText(engine::FormatGeneral(mBuildTrainingSpeed(), 6, QLocale::c()));
}
