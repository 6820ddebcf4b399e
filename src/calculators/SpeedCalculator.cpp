/*
 * Totals a block by asking each row for its worth, then lets the virtual TotalText() word the
 * result as a time or a plain number.
 */
#include "calculators/SpeedCalculator.h"

#include "calculators/model/CalcFormats.h"

SpeedCalculator::SpeedCalculator(QLabel* total) : mTimeSum(total) {
    if (mTimeSum) {
        mTimeSum->clear();
    }
}

void SpeedCalculator::OnValueChanged() {
    if (mIsReset || !mTimeSum) {
        return;
    }
    qint64 total = 0;
    for (const auto& row : mElements) {
        total += row->GetTime();
    }
    mTimeSum->setText(total > 0 ? TotalText(total) : QString());
}

void SpeedCalculator::OnReset() {
    // Resetting a row changes its field, which can report back to OnValueChanged(); the flag keeps
    // half-reset totals off the screen.
    mIsReset = true;
    for (const auto& row : mElements) {
        row->Reset();
    }
    if (mTimeSum) {
        mTimeSum->clear();
    }
    mIsReset = false;
}

QString SpeedCalculator::TotalText(qint64 total) const {
    return CalcFormats::SpeedUpTime(total);
}

QString EnergyCalculator::TotalText(qint64 total) const {
    return QString::number(total);
}
