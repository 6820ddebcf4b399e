#pragma once
// The player-level slider of the wardrobe and talent pages; the chosen level goes to the
// controller through `sOnLevelChanged`.
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <functional>

class GuiLevelSlider {
public:
    /// A new level was chosen; set by the controller.
    static inline std::function<void(int)> sOnLevelChanged;

    /// `object` holds the slider; `levelText` shows the level.
    GuiLevelSlider(QWidget* object, QLabel* levelText);

    /// Finds the slider on the widget's own object and subscribes to it the first time; then shows
    /// the player's level.
    void Init();
    void SetValue(int _level);
    int GetValue() const;
    void OnLevelChanged();

    /// The level a slider value stands for: cut to an integer, kept within 1..60.
    static int LevelFromSliderValue(double value);

    QPointer<QWidget> mObject;
    QPointer<QLabel> mLevelText;
    QPointer<QSlider> mSlider;
};
