#pragma once
// One tier row of the army calculator: what one troop of the tier costs and gives, and the field
// the player types how many to train into. The scene owns the field.
#include "calculators/model/TroopValues.h"

#include <QLineEdit>
#include <QPointer>

class GuiArmyCalcHelper {
public:
    GuiArmyCalcHelper(const TroopValues& perTroop, QLineEdit* count);

    /// The count typed (a whole number not below 0); any other text becomes "0" and counts 0.
    qint64 GetCount();
    /// The count field shows "0".
    void Reset();

    TroopValues mPerTroop;
    QPointer<QLineEdit> mCount;
};
