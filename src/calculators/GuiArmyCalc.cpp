/*
 * Recomputes a block's sums from its rows and then notifies the page, which must read mSums only
 * after they are final.
 */
#include "calculators/GuiArmyCalc.h"

#include "calculators/model/CalcFormats.h"

void GuiArmyCalc::ShowSums(const Fields& fields, const TroopValues& sums, const QString& timeText) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k]) {
            fields[k]->setText(k == static_cast<std::size_t>(TroopValue::Time)
                                   ? timeText
                                   : CalcFormats::CompactValue(sums[k]));
        }
    }
}

GuiArmyCalc::GuiArmyCalc(GuiArmyCalcHost& page) : mPage(page) {}

void GuiArmyCalc::OnValueChanged() {
    if (mIsReset) {
        return;
    }
    UpdateTrainingTime();
    mPage.OnCalcChanged();
}

void GuiArmyCalc::UpdateTrainingTime() {
    if (mIsReset) {
        return;
    }
    // Starting from zero each time keeps the boost from being applied twice, since the boosted
    // time is written back into mSums through the reference below.
    mSums.fill(0);
    for (const auto& row : mElements) {
        if (const qint64 count = row->GetCount(); count != 0) {
            AddTroops(mSums, count, row->mPerTroop);
        }
    }
    qint64& time = ValueOf(mSums, TroopValue::Time);
    QString timeText;
    if (time > 0) {
        time = CalcFormats::BoostedSeconds(time, mPage.TrainingBoost());
        timeText = CalcFormats::TrainingTime(time);
    }
    ShowSums(mFields, mSums, timeText);
}

void GuiArmyCalc::OnReset() {
    mSums.fill(0);
    // Resetting a row changes its field, which can call back into OnValueChanged; the flag stops
    // sums over half-reset rows. It is dropped before the page is told once.
    mIsReset = true;
    for (const auto& row : mElements) {
        row->Reset();
    }
    for (const QPointer<QLabel>& field : mFields) {
        if (field) {
            field->clear();
        }
    }
    mIsReset = false;
    mPage.OnCalcChanged();
}
