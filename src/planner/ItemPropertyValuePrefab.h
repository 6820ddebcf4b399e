#pragma once
// One row of the totals panel: a property's name and the running total of its bonuses, and
// beside it, when there is one, the change a previewed candidate would make and the pinned
// build's value with the difference. Its tooltip names the planners the total comes from.
#include "planner/model/TotalsTable.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>

class ItemPropertyValuePrefab : public QObject {
public:
    /// A row's tooltip for `property`, asked for when the pointer rests on the row; set by the
    /// controller (the planners' shares of the total).
    static inline std::function<QString(int property)> sToolTipOf;

    /// `label` is the row's own text (the property name); `valueText` shows the total, `change`
    /// the preview's change and `pinned` the pinned value (both may be missing).
    ItemPropertyValuePrefab(QLabel* label, QLabel* valueText, QLabel* change = nullptr,
                            QLabel* pinned = nullptr);

    void SetType(int type);
    void OnChangeLanguage();
    /// Resets the total and hides the row.
    void Clear();
    /// Shows the row with `row`'s value and its unit, in bold when a filter entry names the
    /// property, with the preview's change and the pinned value when `row` has them.
    void Show(const TotalsTableRow& row, bool filtered);

    QWidget* Object() const { return mLabel ? mLabel->parentWidget() : nullptr; }

    QPointer<QLabel> mLabel;
    QPointer<QLabel> mValueText;
    QPointer<QLabel> mChange;
    QPointer<QLabel> mPinned;
    int mType = 0;
    double mValue = 0.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChange(const TotalsTableRow& row);
    void ShowPinned(const TotalsTableRow& row);
};
