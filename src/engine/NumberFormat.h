#pragma once
// The number forms the app writes and reads, and nothing more. Writing uses the separators of the
// given locale (the device's for display); reading is strict and returns nothing on bad input, so
// callers apply their documented lenient rule.
#include <QLocale>
#include <QString>
#include <optional>

namespace engine {

/// General form with at most 7 significant digits: 12.5, 0.1, 1234567, 1.234568E+07, 1E-05.
QString FormatGeneral(double value, const QLocale& locale = QLocale());
/// General form with at most `significantDigits` (1..17): with 6, 9.300000190734863 is 9.3.
QString FormatGeneral(double value, int significantDigits, const QLocale& locale = QLocale());
/// Fixed decimals with group separators: "N1" (decimals 1) and "N2" (decimals 2): 12,345.6.
QString FormatGrouped(double value, int decimals, const QLocale& locale = QLocale());
/// `number` (written in `locale`'s digits) as a percentage the way `locale` writes one, with the
/// affixes of its CLDR percent pattern (from ICU): "87.4%", German and French "87,4 %" (a
/// no-break space), Turkish "%87,4". For what the app shows; codes, settings and the wire write
/// their bare "%".
QString WithPercentSign(const QString& number, const QLocale& locale = QLocale());
/// Decimal with at least two digits, zero-padded ("{0:D2}"): 5 -> "05", 123 -> "123", -5 -> "-05".
QString FormatTwoDigits(qint64 value);

/// A whole-number field's text with its digits grouped, and where its cursor stands.
struct GroupedDigits {
    QString mText;
    int mCursor = 0;
};
/// `text` (a whole number as typed or pasted, grouped in any style) with its digits grouped as
/// `locale` groups them ("1,250,000", German "1.250.000", French "1 250 000"; a locale that leaves
/// four digits alone, such as Spanish and Polish, writes "1250" but "12.500"), and `cursor` moved
/// to stand after the same digit or sign. A text that is not a sign and digits once
/// UngroupDigits has dropped its separators comes back as it is.
GroupedDigits GroupDigits(const QString& text, int cursor, const QLocale& locale);
/// A whole number in invariant form: `text` without its group separators (white space of any
/// kind, ',', '.', an apostrophe; a count has no decimals, so a point or comma in it can only
/// group), as codes, settings and the wire take it: "1 250 000", "1,250,000" and "1.250.000" all
/// give "1250000", "-1,250" gives "-1250". A text with anything else but one leading sign and
/// digits comes back as it is, for the reader to refuse.
QString UngroupDigits(const QString& text);

/// A 32-bit integer: white space around it and one leading sign allowed; nothing else.
std::optional<int> ParseInt(QStringView text);
/// The same for a 64-bit integer.
std::optional<qint64> ParseInt64(QStringView text);
/// A 32-bit number in hexadecimal: digits 0-9, a-f, A-F only (no sign, no prefix), white space
/// around it allowed; up to 8 significant digits, read as two's complement ("FFFFFFFF" is -1).
std::optional<int> ParseHex(QStringView text);
/// An invariant-culture decimal: white space around it, a leading sign, digits with one '.',
/// an optional exponent (e or E, optional sign, digits). "1.5", "-2", ".5", "3e2".
std::optional<double> ParseInvariantDouble(const QString& text);

} // namespace engine
