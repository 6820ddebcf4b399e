#pragma once
// One item kind of a speed-up or energy block: the minutes one item is worth (in an energy block,
// the energy it gives) and the field with how many items the player has. The scene owns the field.
#include <QLineEdit>
#include <QPointer>

class SpeedCalculatorHelper {
public:
    SpeedCalculatorHelper(qint32 timeInMinutes, QLineEdit* count);

    /// What the items are worth: their count times mTimeInMinutes, in 64 bits. An unreadable
    /// count is 0 and stays in the field; a negative one is made positive in the field and counts
    /// so.
    qint64 GetTime();
    /// The count field shows "0".
    void Reset();

    qint32 mTimeInMinutes;
    QPointer<QLineEdit> mTimeSum;
};
