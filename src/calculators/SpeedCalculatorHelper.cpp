/*
 * Turns one item count into its worth for the summing block.
 */
#include "calculators/SpeedCalculatorHelper.h"

#include "calculators/model/CalcFormats.h"
#include "engine/NumberField.h"

#include <QSignalBlocker>

SpeedCalculatorHelper::SpeedCalculatorHelper(qint32 timeInMinutes, QLineEdit* count)
    : mTimeInMinutes(timeInMinutes), mTimeSum(count) {}

qint64 SpeedCalculatorHelper::GetTime() {
    if (!mTimeSum) {
        return 0;
    }
    const QString text = engine::NumberText(mTimeSum);
    const std::optional<qint64> count = CalcFormats::ReadItemCount(text);
    if (!count) {
        return 0;
    }
    // A typed -3 is read as 3 and rewritten so; "-0" is left as typed.
    if (*count != 0 && text.trimmed().startsWith(u'-')) {
        // Corrected quietly: the block is summing its rows now.
        const QSignalBlocker blocker(mTimeSum);
        mTimeSum->setText(QString::number(*count));
    }
    // The count is at most 2147483647, so its product with a 32-bit value fits in 64 bits.
    return *count * mTimeInMinutes;
}

void SpeedCalculatorHelper::Reset() {
    if (mTimeSum) {
        mTimeSum->setText(QStringLiteral("0"));
    }
}
