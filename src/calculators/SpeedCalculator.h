#pragma once
// A block of the speed-up page: its item kinds and the total they are worth, recomputed on every
// change of a count. SpeedCalculator shows the total as a time ("03d 20h 30m"), EnergyCalculator
// as a plain number. Blocks work on their own; the page does not add them up. The scene owns the
// widgets.
#include "calculators/SpeedCalculatorHelper.h"

#include <QLabel>
#include <QPointer>
#include <memory>
#include <vector>

class SpeedCalculator {
public:
    explicit SpeedCalculator(QLabel* total);
    virtual ~SpeedCalculator() = default;

    /// A count changed: the total of the rows, shown; empty when it is 0 or there are no rows.
    /// Nothing while a reset fills the fields.
    void OnValueChanged();
    /// Every count back to "0" and the total emptied.
    void OnReset();

    std::vector<std::unique_ptr<SpeedCalculatorHelper>> mElements;
    QPointer<QLabel> mTimeSum;
    bool mIsReset = false;

protected:
    /// The text of a total above 0.
    virtual QString TotalText(qint64 total) const;
};

class EnergyCalculator : public SpeedCalculator {
public:
    using SpeedCalculator::SpeedCalculator;

protected:
    QString TotalText(qint64 total) const override;
};
