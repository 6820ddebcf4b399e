/*
 * Switches the process-wide display forms to a language: first the default locale, then the number
 * fields that depend on it, then the duration units, taken from the words table with English
 * standing in.
 */
#include "localisation/DisplayForms.h"

#include "engine/Duration.h"
#include "engine/NumberField.h"

#include <QLocale>

namespace {
// The cases are ids from LocalizeManager::sLanguageIds, not Qt's own language values. An id
// without a case, such as 10 or 1, gets the default form.
QLocale LocaleOf(int lang) {
    switch (lang) {
    case 30:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case 34:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 21:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case 15:
        return QLocale(QLocale::German, QLocale::Germany);
    case 39:
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam);
    case 28:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case 14:
        return QLocale(QLocale::French, QLocale::France);
    case 38:
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case 41:
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case 40:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case 37:
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    case 27:
        return QLocale(QLocale::Polish, QLocale::Poland);
    default:
        // English, and Arabic, whose numbers the app writes in Western digits with a point.
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

QString UnitOr(const QStringList& words, int id, const QString& english) {
    // value() gives an empty string past the table's end, so a short table falls back to English,
    // as does a line without {0}, which would have no place for the count.
    const QString unit = words.value(id);
    return unit.contains(QStringLiteral("{0}")) ? unit : english;
}
} // namespace

void DisplayForms::Apply(int lang, const QStringList& words, bool rightToLeft) {
    QLocale::setDefault(LocaleOf(lang));
    // Has to follow setDefault, or the fields would be regrouped with the previous language's
    // separators.
    engine::RegroupNumberFields();
    const engine::DurationUnits english;
    engine::SetDurationUnits({UnitOr(words, kDays, english.mDays),
                              UnitOr(words, kHours, english.mHours),
                              UnitOr(words, kMinutes, english.mMinutes),
                              UnitOr(words, kSeconds, english.mSeconds), rightToLeft});
}
