#pragma once
// One row of the totals panel: a property's name and the running total of its bonuses.
#include <QLabel>
#include <QPointer>

class ItemPropertyValuePrefab {
public:
    /// `label` is the row's own text (the property name); `valueText` shows the total.
    ItemPropertyValuePrefab(QLabel* label, QLabel* valueText);

    void SetType(int type);
    void OnChangeLanguage();
    /// Resets the total and hides the row.
    void Clear();
    void AddValue(float value) { mValue += value; }
    /// Shows the row with its total and unit when the total is above zero; false otherwise.
    bool Show();

    QWidget* Object() const { return mLabel ? mLabel->parentWidget() : nullptr; }

    QPointer<QLabel> mLabel;
    QPointer<QLabel> mValueText;
    int mType = 0;
    float mValue = 0.0f;
};
