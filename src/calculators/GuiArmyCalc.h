#pragma once
// One troop kind of the army calculator: a row per tier, and the seven sums over the counts typed
// into them with their fields (the training time shortened by the page's boost). Every change of
// a count recomputes the block and then the page's sums. The scene owns the widgets.
#include "calculators/GuiArmyCalcHelper.h"
#include "calculators/GuiArmyCalcHost.h"
#include "calculators/model/TroopValues.h"

#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class GuiArmyCalc {
public:
    using Fields = std::array<QPointer<QLabel>, kTroopValueCount>;

    /// Shows `sums` in `fields`: `timeText` as the time, the rest in short (1.5K, 2.5M).
    static void ShowSums(const Fields& fields, const TroopValues& sums, const QString& timeText);

    explicit GuiArmyCalc(GuiArmyCalcHost& page);
    virtual ~GuiArmyCalc() = default;

    /// A count changed: the block's sums, then the page's; nothing while a reset fills the fields.
    virtual void OnValueChanged();
    /// Sums the rows and shows the sums: the time boosted (nothing for no time), the rest short.
    void UpdateTrainingTime();
    /// Every count back to "0", the sums to 0 and their fields emptied; then the page's sums.
    void OnReset();

    std::vector<std::unique_ptr<GuiArmyCalcHelper>> mElements;
    /// The fields of the seven sums, indexed by TroopValue.
    Fields mFields;
    /// The sums of the last computation; the time boosted.
    TroopValues mSums{};
    bool mIsReset = false;

private:
    GuiArmyCalcHost& mPage;
};
