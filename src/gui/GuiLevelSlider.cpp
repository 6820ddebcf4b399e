/*
 * Keeps a slider, a label and the player's level in step. A level heard from the player reaches
 * the widgets through SetValue; a moved slider reaches the player through OnLevelChanged. Until
 * Init has found a slider, GetValue answers with the player's level.
 */
#include "gui/GuiLevelSlider.h"

#include "shell/Player.h"

GuiLevelSlider::GuiLevelSlider(QWidget* object, QLabel* levelText)
    : mObject(object), mLevelText(levelText),
      mLevelListener(
          Player::Current().Listen([this](qint32 level, LevelChange) { SetValue(level); })) {}

void GuiLevelSlider::Init() {
    if (!mSlider) {
        mSlider = mObject->findChild<QSlider*>();
        if (mSlider) {
            QObject::connect(mSlider, &QSlider::valueChanged, mSlider,
                             [this](int) { OnLevelChanged(); });
        }
    }
    SetValue(Player::Current().Level());
}

void GuiLevelSlider::SetValue(int _level) {
    if (mSlider) {
        // Qt emits valueChanged only when the slider's value really changes, which ends the round
        // trip through OnLevelChanged.
        mSlider->setValue(_level);
    }
    if (mLevelText) {
        mLevelText->setText(QString::number(_level));
    }
}

int GuiLevelSlider::GetValue() const {
    return mSlider ? mSlider->value() : Player::Current().Level();
}

int GuiLevelSlider::LevelFromSliderValue(double value) {
    const int v = static_cast<int>(value);
    // 0 gives 1, 75 gives 60, and 59.9, already cut, gives 59.
    return v < 2 ? 1 : (v > 60 ? 60 : v);
}

void GuiLevelSlider::OnLevelChanged() {
    const int v = LevelFromSliderValue(GetValue());
    if (mLevelText) {
        mLevelText->setText(QString::number(v));
    }
    Player::Current().SetLevel(v, LevelChange::Chosen);
}
