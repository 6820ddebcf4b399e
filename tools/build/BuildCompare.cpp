/*
 * Compares the run's build with another one and writes the result as text or as one line of JSON.
 * ReadCompareOption turns the option's text into codes while the command line is read; later
 * CompareReport adds those codes up on models of its own and lines both totals up in rows. The
 * run's totals arrive ready made, so only the other build is computed here. Both forms of output
 * are made from the same rows and property names.
 */
#include "BuildCompare.h"

#include "engine/Assets.h"
#include "engine/CommandLine.h"
#include "planner/model/PropertyText.h"
#include "planner/model/TotalsTable.h"
#include "planner/optimizer/BuildModels.h"
#include "saves/model/BundleText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

namespace {
constexpr int kEnglish = 10;

QStringList EnglishPropertyNames() {
    // Line n of the table names property n. Without the table the list is empty, and value() then
    // gives empty names instead of failing.
    const std::optional<QByteArray> table =
        engine::ReadTextAsset(QStringLiteral("Text/item_props_%1").arg(kEnglish));
    return table ? QString::fromUtf8(*table).split(u'\n') : QStringList();
}

/// A value as a row shows it, not the binary tail of the content's floats.
double Shown(double value) {
    return QString::number(value, 'g', kShownSignificantDigits).toDouble();
}

QString ValueText(int property, double value) {
    // A total of 0 or less reads as a dash, which marks a property that only the other build has.
    return value > 0.0 ? FormatPropertyValue(property, value) : QStringLiteral("-");
}
} // namespace

QCommandLineOption CompareOption() {
    return QCommandLineOption(
        QStringLiteral("compare"),
        QStringLiteral("A build text to compare with (as --bundle takes it): prints every total of "
                       "either build, this build's value, the compared one's and the "
                       "difference, instead of the report."),
        QStringLiteral("BUNDLE_TEXT"));
}

bool ReadCompareOption(const QCommandLineParser& parser, std::optional<BuildCodes>& compared,
                       QString& error) {
    if (!parser.isSet(QStringLiteral("compare"))) {
        return true;
    }
    const QString text = parser.value(QStringLiteral("compare"));
    // Assigned before the check, so a text that does not read leaves `compared` empty.
    compared = BundleText::Read(text);
    if (!compared) {
        error = QStringLiteral("--compare: %1 holds no build (a line \"%2\" and planner lines "
                               "such as \"wardrobe: CODE\")")
                    .arg(engine::QuotedInput(text), BundleText::kHeader);
        return false;
    }
    return true;
}

QString CompareReport(const BuildCodes& codes, const Totals& totals, const BuildCodes& compared,
                      bool json) {
    BuildModels models;
    const Totals other = models.TotalsOf(compared);
    // Handing over `other` is what fills mPinned, which is dereferenced below without a test.
    // Passing no pinned totals here would break both forms of the report.
    const std::vector<TotalsTableRow> rows = TotalsTableRows(totals, nullptr, &other, false);
    const QStringList names = EnglishPropertyNames();
    if (json) {
        QJsonArray list;
        for (const TotalsTableRow& row : rows) {
            list.append(
                QJsonObject{{QStringLiteral("property"), row.mProperty},
                            {QStringLiteral("name"), names.value(row.mProperty)},
                            {QStringLiteral("value"), Shown(row.mValue)},
                            {QStringLiteral("compared"), Shown(*row.mPinned)},
                            {QStringLiteral("difference"), Shown(row.PinnedDifference())},
                            {QStringLiteral("text"),
                             row.PinnedDifference() == 0.0
                                 ? QString()
                                 : FormatPropertyChange(row.mProperty, row.PinnedDifference())}});
        }
        const QJsonObject report{{QStringLiteral("bundle"), BundleText::Write(codes)},
                                 {QStringLiteral("compared_bundle"), BundleText::Write(compared)},
                                 {QStringLiteral("comparison"), list}};
        return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) + u'\n';
    }
    QString text;
    QTextStream out(&text);
    out << "Comparison (this build, the compared build, the difference)\n";
    if (rows.empty()) {
        out << "  (none)\n";
    }
    for (const TotalsTableRow& row : rows) {
        out << "  " << names.value(row.mProperty) << ": " << ValueText(row.mProperty, row.mValue)
            << " / " << ValueText(row.mProperty, *row.mPinned);
        // Equal totals get no brackets, as they get an empty "text" in the JSON form.
        if (row.PinnedDifference() != 0.0) {
            out << " (" << FormatPropertyChange(row.mProperty, row.PinnedDifference()) << ')';
        }
        out << '\n';
    }
    return text;
}
