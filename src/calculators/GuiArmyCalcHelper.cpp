/*
 * Reads one tier's count for the summing block, and writes "0" over text that is not a whole
 * number from 0 up.
 */
#include "calculators/GuiArmyCalcHelper.h"

#include "calculators/model/CalcFormats.h"
#include "engine/NumberField.h"

#include <QSignalBlocker>

GuiArmyCalcHelper::GuiArmyCalcHelper(const TroopValues& perTroop, QLineEdit* count)
    : mPerTroop(perTroop), mCount(count) {}

qint64 GuiArmyCalcHelper::GetCount() {
    if (!mCount) {
        return 0;
    }
    if (const std::optional<qint64> count =
            CalcFormats::ReadTroopCount(engine::NumberText(mCount))) {
        return *count;
    }
    // Corrected quietly: the block is summing its rows now.
    const QSignalBlocker blocker(mCount);
    mCount->setText(QStringLiteral("0"));
    return 0;
}

// Signals stay on here, unlike in GetCount, so the field's change handler runs when the text
// changes.
void GuiArmyCalcHelper::Reset() {
    if (mCount) {
        mCount->setText(QStringLiteral("0"));
    }
}
