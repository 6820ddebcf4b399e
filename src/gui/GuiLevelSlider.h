#pragma once
// The player-level slider of the wardrobe and talent pages; the chosen level goes to the
// controller.
#include <QLabel>
#include <QPointer>
#include <QSlider>

class GuiLevelSlider {
public:
    /// `object` holds the slider; `levelText` shows the level.
    GuiLevelSlider(QWidget* object, QLabel* levelText);

    /// Finds the slider on the widget's own object and subscribes to it the first time; then shows
    /// the controller's level.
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
