/*
 * Fills one row of the totals from a TotalsTableRow: the total itself, then the optional change
 * and pinned labels, each hidden when the row has nothing for it. SetType comes before Show, since
 * the stored type chooses how every number is formatted. The row widget is the parent of the name
 * label, and this object filters its events to answer tooltips on demand.
 */
#include "planner/ItemPropertyValuePrefab.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/PlannerTexts.h"
#include "planner/model/PropertyText.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace {
// Green for a gain, red for a loss, as the rest of the app marks them.
const QString kGainStyle = QStringLiteral("color: #8fd694;");
const QString kLossStyle = QStringLiteral("color: #ff8a7a;");

// A difference of exactly 0 gets an empty style sheet, which also removes the colour left from an
// earlier value.
void SetSignStyle(QLabel* label, double change) {
    label->setStyleSheet(change > 0.0 ? kGainStyle : change < 0.0 ? kLossStyle : QString());
}
} // namespace

ItemPropertyValuePrefab::ItemPropertyValuePrefab(QLabel* label, QLabel* valueText, QLabel* change,
                                                 QLabel* pinned)
    : mLabel(label), mValueText(valueText), mChange(change), mPinned(pinned) {
    // The filter goes on the label's parent as it is now, so the label must already sit in its row
    // when this is constructed.
    if (QWidget* row = Object()) {
        row->installEventFilter(this);
    }
    // Both optional labels start hidden, so a row takes no extra height until Show has something
    // to put there.
    engine::SetShown(mChange, false);
    engine::SetShown(mPinned, false);
}

void ItemPropertyValuePrefab::SetType(int type) {
    mType = type;
    OnChangeLanguage();
}

void ItemPropertyValuePrefab::OnChangeLanguage() {
    const QString name = LocalizeManager::GetItemProperty(mType);
    LocalizeManager::FixArabic(mLabel, LocalizeManager::Compose({name, QStringLiteral(": ")}));
}

void ItemPropertyValuePrefab::Clear() {
    mValue = 0.0;
    if (QWidget* row = Object()) {
        row->hide();
    }
}

void ItemPropertyValuePrefab::Show(const TotalsTableRow& row, bool filtered) {
    // Kept as a number beside the formatted text; Clear sets it back to 0.
    mValue = row.mValue;
    // A row only a preview or the pinned build has shows no value of its own.
    mValueText->setText(mValue > 0.0 ? FormatPropertyValue(mType, mValue) : QStringLiteral("–"));
    // Uses isHidden and not isVisible: a label inside a row that is itself hidden is never
    // visible, yet its own hidden flag still tells whether it will take up space.
    const auto lines = [this] {
        return std::pair(mChange && !mChange->isHidden(), mPinned && !mPinned->isHidden());
    };
    // Must be read before the two calls below, which may show or hide these labels.
    const auto before = lines();
    ShowChange(row);
    ShowPinned(row);
    Object()->show();
    // Rebuilt only when a label appeared or went away; a mere change of numbers leaves the layout
    // alone.
    if (lines() != before) {
        // The row takes or gives back the height of a line at once, before the list lays out.
        engine::RebuildLayoutNow(Object());
    }
    // Set on every call, in both directions, so a row loses its bold when its property leaves the
    // filter.
    engine::SetBold(mLabel, filtered);
    engine::SetBold(mValueText, filtered);
}

void ItemPropertyValuePrefab::ShowChange(const TotalsTableRow& row) {
    if (!mChange) {
        return;
    }
    const double change = row.Change();
    engine::SetShown(mChange, change != 0.0);
    if (change == 0.0) {
        return;
    }
    QString text = FormatPropertyChange(mType, change);
    // A total of 0 with a preview of 6 is marked as a new row; a total of 6 with a preview of 0 as
    // a row that goes away. Between two positive values the change stands alone.
    if (row.mValue <= 0.0) {
        text = LocalizeManager::Compose(
            {text, QStringLiteral(" "), LocalizeManager::GetText(PlannerTexts::PreviewNewRow)});
    } else if (*row.mPreview <= 0.0) {
        text = LocalizeManager::Compose(
            {text, QStringLiteral(" "), LocalizeManager::GetText(PlannerTexts::PreviewGoneRow)});
    }
    LocalizeManager::FixArabic(mChange, text);
    SetSignStyle(mChange, change);
}

void ItemPropertyValuePrefab::ShowPinned(const TotalsTableRow& row) {
    if (!mPinned) {
        return;
    }
    engine::SetShown(mPinned, row.mPinned.has_value());
    if (!row.mPinned) {
        return;
    }
    // Equal values give 0: no second line and no colour. A pinned value of 0 still gets its label,
    // with a dash for the number.
    const double difference = row.PinnedDifference();
    QString text =
        *row.mPinned > 0.0 ? FormatPropertyValue(mType, *row.mPinned) : QStringLiteral("–");
    if (difference != 0.0) {
        // Under the pinned value: beside it the pair would not fit the panel's width.
        text += u'\n' + FormatPropertyChange(mType, difference);
    }
    mPinned->setText(text);
    SetSignStyle(mPinned, difference);
}

bool ItemPropertyValuePrefab::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, so the row's own tooltip handling does not run. Without
    // a provider the event takes its normal course.
    if (event->type() == QEvent::ToolTip && watched == Object() && sToolTipOf) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), sToolTipOf(mType), Object());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
