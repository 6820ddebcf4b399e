#include "planner/ItemPropertyPrefab.h"

#include "localisation/LocalizeManager.h"

#include <QSignalBlocker>
#include <QSlider>

ItemPropertyPrefab::ItemPropertyPrefab(QWidget* object, QWidget* text)
    : mObject(object), mText(text) {}

void ItemPropertyPrefab::SetType(int type) {
    mType = type;
    OnChangeLanguage();
}

void ItemPropertyPrefab::OnChangeLanguage() {
    if (mText) {
        LocalizeManager::FixArabic(mText, LocalizeManager::GetItemProperty(mType));
    }
}

FilterPropertyPrefab::FilterPropertyPrefab(QWidget* object, QWidget* text, QSlider* slider)
    : ItemPropertyPrefab(object, text), mSlider(slider) {}

void FilterPropertyPrefab::SetSliderValue(int value) {
    if (mSlider) {
        const QSignalBlocker blocker(mSlider);
        mSlider->setValue(value);
    }
}

int FilterPropertyPrefab::SliderValue() const {
    return mSlider ? mSlider->value() : 0;
}
