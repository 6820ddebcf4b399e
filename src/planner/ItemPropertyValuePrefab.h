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
    /// Shows the row with `value` and its unit, in bold when a filter entry names the property.
    void Show(double value, bool filtered);

    QWidget* Object() const { return mLabel ? mLabel->parentWidget() : nullptr; }

    QPointer<QLabel> mLabel;
    QPointer<QLabel> mValueText;
    int mType = 0;
    double mValue = 0.0;
};
