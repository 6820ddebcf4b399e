#include "engine/NumberFormat.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unicode/unum.h>

namespace engine {

namespace {
// Applies the locale's decimal point and minus sign to a number written in the C locale.
QString Localised(QString text, const QLocale& locale) {
    // Builds a new string because a locale's sign may be longer than one character. The minus of
    // an exponent is replaced too; its plus stays as it is.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == '.') {
            out += locale.decimalPoint();
        } else if (c == '-') {
            out += locale.negativeSign();
        } else {
            out += c;
        }
    }
    return out;
}

struct PercentAffixes {
    QString mPrefix;
    QString mSuffix = QStringLiteral("%");
};

/// The positive prefix and suffix of ICU's percent format for `localeName`; a bare "%" after the
/// number when ICU has no format for it.
PercentAffixes ReadPercentAffixes(const QByteArray& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format =
        unum_open(UNUM_PERCENT, nullptr, 0, localeName.constData(), nullptr, &status);
    if (U_FAILURE(status)) {
        return {};
    }
    const auto attribute = [format](UNumberFormatTextAttribute which) -> std::optional<QString> {
        UErrorCode error = U_ZERO_ERROR;
        UChar text[16];
        const int32_t length = unum_getTextAttribute(format, which, text, 16, &error);
        if (U_FAILURE(error)) {
            return std::nullopt;
        }
        return QString(reinterpret_cast<const QChar*>(text), length);
    };
    const std::optional<QString> prefix = attribute(UNUM_POSITIVE_PREFIX);
    const std::optional<QString> suffix = attribute(UNUM_POSITIVE_SUFFIX);
    unum_close(format);
    if (!prefix || !suffix || !(prefix->contains(u'%') || suffix->contains(u'%'))) {
        return {};
    }
    return {*prefix, *suffix};
}

/// The affixes of `locale`, read from ICU once per locale: the totals write hundreds of them.
PercentAffixes PercentAffixesOf(const QLocale& locale) {
    static QMutex guard;
    static QHash<QString, PercentAffixes> known;
    const QString name = locale.name();
    const QMutexLocker lock(&guard);
    const auto found = known.constFind(name);
    if (found != known.constEnd()) {
        return *found;
    }
    return *known.insert(name, ReadPercentAffixes(name.toLatin1()));
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsSign(QChar c) {
    return c == u'-' || c == u'+';
}

/// What may group a count's digits, in any of the languages' styles.
bool IsGroupSeparator(QChar c) {
    return c.isSpace() || c == u',' || c == u'.' || c == u'\'' || c == u'\u2019';
}

/// The sign and digits of `text` once its group separators are dropped; nothing when it holds
/// anything else, or a sign after a digit.
std::optional<QString> SignAndDigits(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (IsDigit(c) || (IsSign(c) && kept.isEmpty())) {
            kept += c;
        } else if (!IsGroupSeparator(c)) {
            return std::nullopt;
        }
    }
    return kept;
}

/// Whether `locale` groups a four-digit number (CLDR's minimum grouping digits): Spanish and
/// Polish write 1250 but 12.500.
bool GroupsFourDigits(const QLocale& locale) {
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(1000) != QStringLiteral("1000");
}

} // namespace

QString FormatGeneral(double value, const QLocale& locale) {
    return FormatGeneral(value, 7, locale);
}

QString FormatGeneral(double value, int significantDigits, const QLocale& locale) {
    if (std::isnan(value)) {
        return locale.toString(value);
    }
    // Also catches negative zero, which compares equal to 0.0 and would otherwise be written "-0".
    if (value == 0.0) {
        return "0";
    }
    // %G gives the shortest of fixed and scientific with that many significant digits; the
    // exponent is written with a sign and at least two digits (1.234568E+07).
    const QString text = QString::asprintf("%.*G", std::clamp(significantDigits, 1, 17), value);
    return Localised(text, locale);
}

QString FormatGrouped(double value, int decimals, const QLocale& locale) {
    // Works on a copy, so the caller's locale keeps its options; clearing the flag brings back the
    // separators even in a locale set to omit them.
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value, 'f', decimals);
}

QString WithPercentSign(const QString& number, const QLocale& locale) {
    const PercentAffixes affixes = PercentAffixesOf(locale);
    return affixes.mPrefix + number + affixes.mSuffix;
}

GroupedDigits GroupDigits(const QString& text, int cursor, const QLocale& locale) {
    const std::optional<QString> kept = SignAndDigits(text);
    if (!kept) {
        return {text, cursor};
    }
    // The cursor stands after as many signs and digits as it did.
    int keptBefore = 0;
    for (int k = 0; k < std::min(cursor, static_cast<int>(text.size())); ++k) {
        keptBefore += IsDigit(text[k]) || IsSign(text[k]) ? 1 : 0;
    }
    const bool signed_ = !kept->isEmpty() && IsSign(kept->front());
    const qsizetype digits = kept->size() - (signed_ ? 1 : 0);
    const bool groups = digits > 4 || (digits == 4 && GroupsFourDigits(locale));
    const QString separator = locale.groupSeparator();
    GroupedDigits grouped;
    for (qsizetype k = 0; k < kept->size(); ++k) {
        const qsizetype digitsLeft = kept->size() - k;
        if (groups && k > (signed_ ? 1 : 0) && digitsLeft % 3 == 0) {
            grouped.mText += separator;
        }
        grouped.mText += (*kept)[k];
        if (k + 1 == keptBefore) {
            grouped.mCursor = static_cast<int>(grouped.mText.size());
        }
    }
    return grouped;
}

QString UngroupDigits(const QString& text) {
    return SignAndDigits(text).value_or(text);
}

QString FormatTwoDigits(qint64 value) {
    // Pads the magnitude and adds the sign afterwards, so the minus does not count as a digit: -5
    // becomes "05", then "-05".
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(2, '0');
    return value < 0 ? "-" + digits : digits;
}

namespace {
/// A whole number within min..max: white space around it and one leading sign allowed.
std::optional<qint64> ParseWhole(QStringView text, qint64 min, qint64 max) {
    const QStringView s = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Empty text and a lone sign both end here.
    if (i >= s.size()) {
        return std::nullopt;
    }
    // The magnitude is gathered unsigned, so the smallest value (one more than the largest)
    // reads without overflow.
    const quint64 limit =
        negative ? static_cast<quint64>(-(min + 1)) + 1 : static_cast<quint64>(max);
    quint64 value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<quint64>(s[i].unicode() - '0');
        // Tests before multiplying, so value never passes limit. With limit 2147483647 and value
        // 214748364, digit 7 passes (2147483640 / 10 = 214748364), but digit 8 fails (2147483639 /
        // 10 = 214748363).
        if (value > (limit - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (!negative) {
        return static_cast<qint64>(value);
    }
    // Magnitude 9223372036854775808 does not fit a qint64, so it is negated one short and then
    // lowered by 1. Zero is taken out first because value - 1 would wrap.
    return value == 0 ? 0 : -static_cast<qint64>(value - 1) - 1;
}
} // namespace

std::optional<int> ParseInt(QStringView text) {
    const std::optional<qint64> value =
        ParseWhole(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<qint64> ParseInt64(QStringView text) {
    return ParseWhole(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

std::optional<int> ParseHex(QStringView text) {
    const QStringView s = text.trimmed();
    if (s.isEmpty()) {
        return std::nullopt;
    }
    quint64 value = 0;
    for (const QChar c : s) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c.unicode() - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c.unicode() - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c.unicode() - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + static_cast<quint64>(digit);
        // Checked after every digit: value was at most 0xFFFFFFFF before, so the multiplication by
        // 16 fits in 64 bits. Leading zeros cost nothing, and "100000000" is refused.
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
    }
    return static_cast<int>(static_cast<quint32>(value));
}

// Checks the whole grammar by hand before converting, so forms such as "inf" or "1,234" never
// reach QLocale.
std::optional<double> ParseInvariantDouble(const QString& text) {
    const QString s = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(s.size());
    auto digitsFrom = [&](int& at) {
        const int start = at;
        while (at < n && s[at] >= '0' && s[at] <= '9') {
            ++at;
        }
        return at - start;
    };
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    int mantissaDigits = digitsFrom(i);
    if (i < n && s[i] == '.') {
        ++i;
        // Digits on both sides of the point are counted together, so "5." and ".5" pass and "."
        // does not.
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (digitsFrom(i) == 0) {
            return std::nullopt;
        }
    }
    // Anything left over, as in "1.2.3" or "1.5x", makes the whole text invalid.
    if (i != n) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    // Well-formed text can still be too large for a double, such as "1e999".
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace engine
