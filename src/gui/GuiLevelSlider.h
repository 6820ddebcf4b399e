#pragma once
// The player-level slider of the wardrobe and talent pages: the level it is moved to becomes the
// player's, and it shows the player's level whoever changed it.
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <memory>

class GuiLevelSlider {
public:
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

private:
    std::shared_ptr<void> mLevelListener;
};
