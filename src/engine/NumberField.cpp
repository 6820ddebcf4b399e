#include "engine/NumberField.h"

#include "engine/NumberFormat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

namespace engine {

namespace {

/// Whether `text` is a grouped number with a separator at `position`.
bool IsSeparatorAt(const QString& text, int position) {
    if (position < 0 || position >= text.size() || UngroupDigits(text) == text) {
        return false;
    }
    const QChar c = text[position];
    return !c.isDigit() && c != u'-' && c != u'+';
}

/// Regroups the text on every change and drops digits past the field's limit; as the
/// field's event filter, steps the cursor over a separator before Backspace or Delete, which
/// would otherwise remove only the separator (and the regrouping would put it back).
class DigitGrouping : public QValidator {
public:
    DigitGrouping(QLineEdit* field, int maxDigits) : QValidator(field), mMaxDigits(maxDigits) {
        field->installEventFilter(this);
    }

    State validate(QString& input, int& position) const override {
        const GroupedDigits grouped = GroupDigits(input, position, QLocale());
        input = grouped.mText;
        position = std::min(grouped.mCursor, static_cast<int>(input.size()));
        // Digits past the limit go from the end, as a length limit cuts a text set or pasted.
        int digits = 0;
        for (int k = 0; k < input.size(); ++k) {
            if (input[k].isDigit() && ++digits > mMaxDigits) {
                const GroupedDigits cut = GroupDigits(input.left(k), position, QLocale());
                input = cut.mText;
                position = std::min(cut.mCursor, static_cast<int>(input.size()));
                break;
            }
        }
        return Acceptable;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && event->type() == QEvent::KeyPress && !field->hasSelectedText()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const int position = field->cursorPosition();
            if (key == Qt::Key_Backspace && IsSeparatorAt(field->text(), position - 1)) {
                field->setCursorPosition(position - 1);
            } else if (key == Qt::Key_Delete && IsSeparatorAt(field->text(), position)) {
                field->setCursorPosition(position + 1);
            }
        }
        return QValidator::eventFilter(watched, event);
    }

private:
    int mMaxDigits;
};

bool Groups(const QLineEdit* field) {
    return field && dynamic_cast<const DigitGrouping*>(field->validator());
}

} // namespace

void GroupDigitsAsTyped(QLineEdit* field, int maxDigits) {
    // A separator after every three digits, and a sign.
    field->setMaxLength(maxDigits + (maxDigits - 1) / 3 + 1);
    field->setValidator(new DigitGrouping(field, maxDigits));
    const QSignalBlocker blocker(field);
    field->setText(field->text());
}

QString NumberText(const QLineEdit* field) {
    if (!field) {
        return {};
    }
    return Groups(field) ? UngroupDigits(field->text()) : field->text();
}

void RegroupNumberFields() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* field = qobject_cast<QLineEdit*>(widget);
        if (Groups(field)) {
            const GroupedDigits grouped =
                GroupDigits(field->text(), field->cursorPosition(), QLocale());
            const QSignalBlocker blocker(field);
            field->setText(grouped.mText);
            field->setCursorPosition(grouped.mCursor);
        }
    }
}

} // namespace engine
