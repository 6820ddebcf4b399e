/*
 * Converts minimums between text and numbers in both directions. Typed and kept text both pass
 * through AboveZero, so neither reader returns zero, a negative number, an infinity or NaN.
 */
#include "planner/optimizer/GoalMinimumText.h"

#include "engine/NumberFormat.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {
std::optional<double> AboveZero(std::optional<double> value) {
    if (value && std::isfinite(*value) && *value > 0.0) {
        return value;
    }
    return std::nullopt;
}
} // namespace

std::optional<double> ReadTypedMinimum(const QString& text) {
    QString number = text.trimmed();
    // The unit after the number, or before it as Turkish writes it ("%50").
    if (number.endsWith(u'%')) {
        // Chopping can leave a space behind, hence the second trim: "50 %" becomes "50 " and then
        // "50".
        number.chop(1);
        number = number.trimmed();
    } else if (number.startsWith(u'%')) {
        number = number.mid(1).trimmed();
    }
    if (number.isEmpty()) {
        return std::nullopt;
    }
    // The comma is replaced in a copy, so the locale reading below still gets the number as typed.
    // "12,5" gives 12.5 here whatever the device's locale. A number that reads here but is not
    // above 0 ends the search.
    if (const std::optional<double> invariant =
            engine::ParseInvariantDouble(QString(number).replace(u',', u'.'))) {
        return AboveZero(invariant);
    }
    // The device's own digits and separators ("٥٠", "1 234,5").
    bool read = false;
    const double local = QLocale().toDouble(number, &read);
    return read ? AboveZero(local) : std::nullopt;
}

QString KeptMinimumsText(const std::vector<GoalMinimum>& minimums) {
    QStringList entries;
    for (const GoalMinimum& minimum : minimums) {
        // Seventeen significant digits let a double read back as exactly the same value.
        entries.push_back(QStringLiteral("%1:%2")
                              .arg(minimum.mProperty)
                              .arg(QString::number(minimum.mValue, 'g', 17)));
    }
    return entries.join(u';');
}

std::vector<GoalMinimum> ReadKeptMinimums(const QString& text) {
    std::vector<GoalMinimum> minimums;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(u':');
        // A bad entry costs only itself: "7:50;x;8:0" still gives property 7 with 50, while "x"
        // lacks a second field and 0 is no minimum.
        if (fields.size() != 2) {
            continue;
        }
        const std::optional<int> property = engine::ParseInt(fields[0]);
        const std::optional<double> value = AboveZero(engine::ParseInvariantDouble(fields[1]));
        if (property && value) {
            minimums.push_back({*property, *value});
        }
    }
    return minimums;
}
