/*
 * Shows one bonus total as a name and a value: Clear resets and hides the row, and Show fills it
 * and brings it back.
 */
#include "planner/ItemPropertyValuePrefab.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/model/PropertyText.h"

ItemPropertyValuePrefab::ItemPropertyValuePrefab(QLabel* label, QLabel* valueText)
    : mLabel(label), mValueText(valueText) {}

void ItemPropertyValuePrefab::SetType(int type) {
    mType = type;
    OnChangeLanguage();
}

void ItemPropertyValuePrefab::OnChangeLanguage() {
    const QString name = LocalizeManager::GetItemProperty(mType);
    // The colon belongs to the label only; the tooltip gets the bare name.
    LocalizeManager::FixArabic(mLabel, LocalizeManager::Compose({name, QStringLiteral(": ")}));
    mLabel->setToolTip(name);
}

void ItemPropertyValuePrefab::Clear() {
    mValue = 0.0;
    if (QWidget* row = Object()) {
        row->hide();
    }
}

void ItemPropertyValuePrefab::Show(double value, bool filtered) {
    mValue = value;
    mValueText->setText(FormatPropertyValue(mType, mValue));
    Object()->show();
    // Bold is set on every call, so a row that has left the filter returns to normal weight.
    engine::SetBold(mLabel, filtered);
    engine::SetBold(mValueText, filtered);
}
