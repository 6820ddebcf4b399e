#pragma once
// What a troop kind's block needs of the army page it stands on: the training boost its time is
// shortened by, and to be told when its sums change. The page implements it.
class GuiArmyCalcHost {
public:
    virtual ~GuiArmyCalcHost() = default;
    /// The boost in percent, 0..5000.
    virtual float TrainingBoost() const = 0;
    /// A block's sums changed.
    virtual void OnCalcChanged() = 0;
};
