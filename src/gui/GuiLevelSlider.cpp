#include "gui/GuiLevelSlider.h"

#include "shell/Korvana.h"

GuiLevelSlider::GuiLevelSlider(QWidget* object, QLabel* levelText)
    : mObject(object), mLevelText(levelText) {}

void GuiLevelSlider::Init() {
    if (!mSlider) {
        mSlider = mObject->findChild<QSlider*>();
        if (mSlider) {
            QObject::connect(mSlider, &QSlider::valueChanged, mSlider,
                             [this](int) { OnLevelChanged(); });
        }
    }
    SetValue(Korvana::sLevel);
}

void GuiLevelSlider::SetValue(int _level) {
    if (mSlider) {
        mSlider->setValue(_level);
    }
    if (mLevelText) {
        mLevelText->setText(QString::number(_level));
    }
}

int GuiLevelSlider::GetValue() const {
    return mSlider ? mSlider->value() : Korvana::sLevel;
}

int GuiLevelSlider::LevelFromSliderValue(double value) {
    const int v = static_cast<int>(value);
    return v < 2 ? 1 : (v > 60 ? 60 : v);
}

void GuiLevelSlider::OnLevelChanged() {
    const int v = LevelFromSliderValue(GetValue());
    if (v == Korvana::sLevel) {
        return;
    }
    if (mLevelText) {
        mLevelText->setText(QString::number(v));
    }
    Korvana::Instance->OnLevelChanged(v);
}
