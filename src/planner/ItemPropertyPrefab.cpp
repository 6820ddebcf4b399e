/*
 * Each label takes its text and tooltip from its property type, and both are rebuilt whenever the
 * type or the language changes. A filter entry adds a slider, a weight and a typed minimum. Slider
 * position and weight are set by separate calls and neither updates the other, so the caller keeps
 * them in step. The minimum has no copy here: it is read from the field's text each time it is
 * asked for.
 */
#include "planner/ItemPropertyPrefab.h"

#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/PlannerTexts.h"
#include "planner/optimizer/GoalMinimumText.h"

#include <QLineEdit>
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
        const QString name = LocalizeManager::GetItemProperty(mType);
        LocalizeManager::FixArabic(mText, name);
        // On the widget the pointer rests on: a text inside a button leaves the mouse to it.
        QWidget* hovered =
            mText->testAttribute(Qt::WA_TransparentForMouseEvents) && mObject ? mObject : mText;
        // A transparent text never receives the hover itself, so its tooltip would not appear; the
        // entry's object gets it instead.
        hovered->setToolTip(name);
    }
}

FilterPropertyPrefab::FilterPropertyPrefab(QWidget* object, QWidget* text, QSlider* slider,
                                           QLabel* weightText, QLineEdit* minimumField)
    : ItemPropertyPrefab(object, text), mSlider(slider), mMinimumField(minimumField),
      mWeightText(weightText) {}

void FilterPropertyPrefab::SetImportance(float importance) {
    mImportance = importance;
    if (mWeightText) {
        // The form the bonus lines give the weight in: "(0.9) 6.12".
        mWeightText->setText(engine::FormatGrouped(importance, 1));
    }
}

void FilterPropertyPrefab::SetSliderValue(int value) {
    if (mSlider) {
        // Without the blocker, setValue would emit valueChanged and a value set from code would
        // look like the user's own move.
        const QSignalBlocker blocker(mSlider);
        mSlider->setValue(value);
    }
}

int FilterPropertyPrefab::SliderValue() const {
    return mSlider ? mSlider->value() : 0;
}

std::optional<double> FilterPropertyPrefab::Minimum() const {
    return mMinimumField ? ReadTypedMinimum(mMinimumField->text()) : std::nullopt;
}

void FilterPropertyPrefab::SetMinimum(std::optional<double> minimum) {
    if (mMinimumField) {
        // The text goes in before ShowMinimumState, which judges whatever the field holds at that
        // moment.
        mMinimumField->setText(minimum ? engine::FormatGeneral(*minimum) : QString());
        ShowMinimumState();
    }
}

void FilterPropertyPrefab::ShowMinimumState() {
    if (!mMinimumField) {
        return;
    }
    mMinimumField->setPlaceholderText(LocalizeManager::GetText(PlannerTexts::MinimumHint));
    // Blanks alone count as an empty field, which is a valid "no minimum"; only other text that
    // gives no number is marked unread.
    const bool unread = !mMinimumField->text().trimmed().isEmpty() && !Minimum();
    mMinimumField->setToolTip(LocalizeManager::GetText(unread ? PlannerTexts::MinimumUnreadTip
                                                              : PlannerTexts::MinimumTip));
    // Written in both cases, so the mark goes away once the text is corrected.
    engine::SetStyleProperty(mMinimumField, "unread",
                             unread ? QStringLiteral("true") : QStringLiteral("false"));
}
