#include "BuildTool.h"

#include "app/Scene.h"
#include "engine/FrameLoop.h"
#include "engine/NumberFormat.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/GuiPageWardrobe.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "shell/BuildSettings.h"
#include "shell/Korvana.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kNone = 97;
constexpr int kPropertyCount = 106;

/// One "PROP:WEIGHT" entry: a property 0..105 other than NONE and a weight of whole tenths.
std::optional<std::pair<int, int>> ParseFilterEntry(const QString& text, QString& error) {
    const QStringList parts = text.split(u':');
    const std::optional<int> property =
        parts.size() == 2 ? engine::ParseInt(parts[0]) : std::nullopt;
    const std::optional<double> weight =
        parts.size() == 2 ? engine::ParseInvariantDouble(parts[1]) : std::nullopt;
    if (!property || !weight) {
        error = QStringLiteral("--filter: \"%1\" is not PROPERTY:WEIGHT").arg(text);
        return std::nullopt;
    }
    if (*property < 0 || *property >= kPropertyCount || *property == kNone) {
        error = QStringLiteral("--filter: property %1 is not a bonus property (0..105, not 97)")
                    .arg(*property);
        return std::nullopt;
    }
    const double tenths = *weight * 10.0;
    const long rounded = std::lround(tenths);
    if (std::abs(tenths - static_cast<double>(rounded)) > 1e-6 || rounded < 1 || rounded > 10) {
        error = QStringLiteral("--filter: weight %1 of property %2 is not one of 0.1, 0.2 .. 1.0")
                    .arg(parts[1], QString::number(*property));
        return std::nullopt;
    }
    return std::pair{*property, static_cast<int>(rounded)};
}

/// Puts the filter into the panel the way the user does: tap each property, set its slider, let
/// go (the panel then orders the list by weight); then the wardrobe re-ranks.
void ApplyFilter(const std::vector<std::pair<int, int>>& filter, GuiPageWardrobe& wardrobe) {
    GuiFilterPanel& panel = *GuiFilterPanel::Instance;
    for (const auto& [property, tenths] : filter) {
        panel.AddFilterProperty(panel.mAllProperties[static_cast<std::size_t>(property)]);
        FilterPropertyPrefab* entry = panel.mFilterProperties[static_cast<std::size_t>(property)];
        entry->SetSliderValue(tenths);
        panel.ChangeFilterPropertyImportance(entry);
    }
    if (!filter.empty()) {
        engine::FrameLoop::Instance().Frame();
        wardrobe.ApplyFilter();
    }
}

QString Report(const QString& wardrobeCode, const std::vector<BuildTotal>& totals, bool json) {
    if (json) {
        QJsonArray rows;
        for (const BuildTotal& total : totals) {
            rows.append(QJsonObject{{QStringLiteral("property"), total.mProperty},
                                    {QStringLiteral("name"), total.mName},
                                    {QStringLiteral("value"), total.mValue},
                                    {QStringLiteral("text"), total.mText}});
        }
        const QJsonObject report{
            {QStringLiteral("codes"), QJsonObject{{QStringLiteral("wardrobe"), wardrobeCode}}},
            {QStringLiteral("totals"), rows}};
        return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact)) + u'\n';
    }
    QString text;
    QTextStream out(&text);
    out << "Codes\n  wardrobe: " << wardrobeCode << "\nTotals\n";
    if (totals.empty()) {
        out << "  (none)\n";
    }
    for (const BuildTotal& total : totals) {
        out << "  " << total.mName << ": " << total.mText << '\n';
    }
    return text;
}
} // namespace

std::vector<BuildTotal> ShownTotals() {
    std::vector<const ItemPropertyValuePrefab*> rows;
    for (const ItemPropertyValuePrefab* row : Korvana::sItemProperties) {
        if (row->Object()->isVisibleTo(row->Object()->parentWidget())) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return engine::SiblingIndex(a->Object()) < engine::SiblingIndex(b->Object());
    });
    std::vector<BuildTotal> totals;
    for (const ItemPropertyValuePrefab* row : rows) {
        // The value as the row shows it (7 significant digits), not the float's binary tail.
        totals.push_back({row->mType, LocalizeManager::GetItemProperty(row->mType),
                          QString::number(row->mValue, 'g', 7).toDouble(),
                          row->mValueText->text()});
    }
    return totals;
}

std::optional<BuildOptions> ParseBuildOptions(const QStringList& arguments, QString& error,
                                              bool& isHelp) {
    isHelp = false;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Applies planner codes, a player level and a filter as the Korvana app "
                       "does and prints the normalised codes and the totals, largest first."));
    parser.addHelpOption();
    const QCommandLineOption wardrobe(QStringLiteral("wardrobe"),
                                      QStringLiteral("Equipment code to apply."),
                                      QStringLiteral("CODE"));
    const QCommandLineOption level(QStringLiteral("level"),
                                   QStringLiteral("Player level, 1 to 60 (default 60)."),
                                   QStringLiteral("N"));
    const QCommandLineOption filter(
        QStringLiteral("filter"),
        QStringLiteral("Filter entries PROPERTY:WEIGHT, comma separated; weights 0.1 to 1.0. "
                       "Without a code the filter dresses the wardrobe."),
        QStringLiteral("LIST"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print one JSON object instead of text."));
    parser.addOptions({wardrobe, level, filter, json});
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        isHelp = true;
        error = parser.helpText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments()[0]);
        return std::nullopt;
    }
    BuildOptions options;
    options.mJson = parser.isSet(json);
    if (parser.isSet(wardrobe)) {
        options.mWardrobe = parser.value(wardrobe);
    }
    if (parser.isSet(level)) {
        const std::optional<int> value = engine::ParseInt(parser.value(level));
        if (!value || *value < 1 || *value > 60) {
            error = QStringLiteral("--level must be a whole number from 1 to 60");
            return std::nullopt;
        }
        options.mLevel = *value;
    }
    if (parser.isSet(filter)) {
        for (const QString& text : parser.value(filter).split(u',')) {
            const std::optional<std::pair<int, int>> entry =
                ParseFilterEntry(text.trimmed(), error);
            if (!entry) {
                return std::nullopt;
            }
            const bool repeated =
                std::any_of(options.mFilter.begin(), options.mFilter.end(),
                            [&](const auto& other) { return other.first == entry->first; });
            if (repeated) {
                error = QStringLiteral("--filter: property %1 is listed twice").arg(entry->first);
                return std::nullopt;
            }
            options.mFilter.push_back(*entry);
        }
    }
    return options;
}

int RunBuild(const BuildOptions& options, QString& output, QString& error) {
    // Fixed English texts and number forms, whatever the machine's language and culture.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir settingsDirectory;
    const QString settingsPath = settingsDirectory.filePath(QStringLiteral("settings.ini"));
    {
        QFile settings(settingsPath);
        if (!settings.open(QIODevice::WriteOnly)) {
            error =
                QStringLiteral("cannot write a settings file in %1").arg(settingsDirectory.path());
            return BuildBadInput;
        }
        settings.write("[General]\nLanguage=10\nSound=0\n");
    }
    engine::Settings::Open(settingsPath);
    // No lobby: the connection attempts have no server to reach and nothing waits for them.
    BuildSettings::Current().mLobbyServerHost.clear();

    Scene scene;
    engine::FrameLoop::Instance().Frame();
    GuiPageWardrobe& wardrobe = *GuiPageWardrobe::Instance;
    Korvana::sLevel = options.mLevel;
    ApplyFilter(options.mFilter, wardrobe);
    if (options.mWardrobe) {
        if (!wardrobe.GetItemsFromCode(*options.mWardrobe)) {
            error = QStringLiteral("--wardrobe: \"%1\" is not an equipment code (six slots "
                                   "separated by ':')")
                        .arg(*options.mWardrobe);
            return BuildBadInput;
        }
        wardrobe.CodeApply(*options.mWardrobe);
    }
    Korvana::Instance->RecalcProperties();
    output = Report(wardrobe.mCodeString, ShownTotals(), options.mJson);
    return BuildOk;
}
