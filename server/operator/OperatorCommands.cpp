/*
 * Runs one operator command against the lobby's database and gives the process's exit status: 0
 * when it worked, 1 when not. RunOperatorCommand opens the stores without starting their
 * background work and hands the one the command needs to its function. The listing functions fetch
 * records, and Print turns each into JSON or text through the AsJson and AsText overloads. Results
 * go to `out` and failures to `err`, so a piped listing has no error lines mixed in.
 */
#include "server/operator/OperatorCommands.h"

#include "server/OpenStores.h"
#include "server/Utf8.h"
#include "server/operator/TranslationExport.h"
#include "server/postgres/PgConnection.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <variant>

namespace server {

namespace {

using nlohmann::json;

/// A text of the lists as JSON, which no control of a player's text can steer the terminal from.
std::string Dumped(const json& value) {
    // Indents by two spaces and keeps non-ASCII letters as they are. Bytes that are not valid
    // UTF-8 become the replacement character; the library's default handler would throw instead.
    return EscapedJson(value.dump(2, ' ', false, json::error_handler_t::replace)) + "\n";
}

// Each inner pair starts with a string, which is what makes the library build an object from the
// braces; one element of another shape would turn the whole into an array. `kind` tells reports
// from corrections, which share one list.
json AsJson(const StoredReport& stored) {
    return {{"kind", "report"},
            {"id", stored.id},
            {"user", stored.userId},
            {"time", WireTimeText(stored.createdAt)},
            {"page", stored.report.page},
            {"item", stored.report.itemId},
            {"language", stored.report.language},
            {"text", stored.report.text}};
}

json AsJson(const StoredCorrection& stored) {
    const auto& c = stored.correction;
    // Made an array outright, so a correction without prerequisites shows [] and not null.
    json prerequisites = json::array();
    for (const auto& prerequisite : c.prerequisites) {
        prerequisites.push_back({{"page", prerequisite.pageType},
                                 {"name_id", prerequisite.nameId},
                                 {"level", prerequisite.level}});
    }
    return {{"kind", "correction"},
            {"id", stored.id},
            {"user", stored.userId},
            {"time", WireTimeText(stored.createdAt)},
            {"page", c.pageType},
            {"name_id", c.nameId},
            {"level_index", c.levelIndex},
            {"value", c.value},
            {"academy_level", c.academyLevel},
            {"food", c.food},
            {"stone", c.stone},
            {"wood", c.wood},
            {"ore", c.ore},
            {"gold", c.gold},
            {"archaic_tomes", c.archaicTomes},
            {"anima", c.anima},
            {"might", c.might},
            {"time_seconds", c.timeSeconds},
            {"technolabes", c.technolabes},
            {"prerequisites", prerequisites}};
}

// There is no `kind` here, since this listing holds translations only.
json AsJson(const StoredTranslation& stored) {
    return {{"id", stored.id},
            {"user", stored.userId},
            {"time", WireTimeText(stored.createdAt)},
            {"language", stored.line.language},
            {"section", stored.line.section},
            {"entry", stored.line.entry},
            {"text", stored.text},
            {"hidden", stored.hidden}};
}

std::string AsText(const StoredReport& stored) {
    const auto& r = stored.report;
    return "report " + std::to_string(stored.id) + "  " + WireTimeText(stored.createdAt) +
           "  user " + std::to_string(stored.userId) + "  page " + std::to_string(r.page) +
           "  item " + std::to_string(r.itemId) + "  language " + std::to_string(r.language) +
           "\n  " + EscapedLine(r.text) + "\n";
}

std::string AsText(const StoredCorrection& stored) {
    const auto& c = stored.correction;
    // Each prerequisite adds a space, its numbers and a semicolon: page 2, name 15 and level 3
    // give "2:15 level 3;". If the string stays empty, "none" is printed in its place.
    std::string prerequisites;
    for (const auto& prerequisite : c.prerequisites) {
        prerequisites += " " + std::to_string(prerequisite.pageType) + ":" +
                         std::to_string(prerequisite.nameId) + " level " +
                         std::to_string(prerequisite.level) + ";";
    }
    // The level is counted from one here, unlike the raw `level_index` of the JSON: an index of 4
    // prints as level 5.
    return "correction " + std::to_string(stored.id) + "  " + WireTimeText(stored.createdAt) +
           "  user " + std::to_string(stored.userId) + "  page " + std::to_string(c.pageType) +
           "  node " + std::to_string(c.nameId) + "  level " + std::to_string(c.levelIndex + 1) +
           "\n  value " + std::to_string(c.value) + "  academy " + std::to_string(c.academyLevel) +
           "  food " + std::to_string(c.food) + "  stone " + std::to_string(c.stone) + "  wood " +
           std::to_string(c.wood) + "  ore " + std::to_string(c.ore) + "  gold " +
           std::to_string(c.gold) + "  archaic tomes " + std::to_string(c.archaicTomes) +
           "  anima " + std::to_string(c.anima) + "  might " + std::to_string(c.might) + "  time " +
           std::to_string(c.timeSeconds) + " s  technolabes " + std::to_string(c.technolabes) +
           "\n  prerequisites:" + (prerequisites.empty() ? " none" : prerequisites) + "\n";
}

std::string AsText(const StoredTranslation& stored) {
    return "translation " + std::to_string(stored.id) + "  " + WireTimeText(stored.createdAt) +
           "  user " + std::to_string(stored.userId) + "  language " +
           std::to_string(stored.line.language) + "  section " +
           std::to_string(stored.line.section) + "  entry " + std::to_string(stored.line.entry) +
           (stored.hidden ? "  hidden" : "") + "\n  " + EscapedLine(stored.text) + "\n";
}

using ReportEntry = std::variant<StoredReport, StoredCorrection>;

// The overload for the held type is the better match, so the call goes there. A new alternative in
// ReportEntry needs its own AsJson and AsText: without one it would convert back to the variant
// and the call would recurse without end.
json AsJson(const ReportEntry& entry) {
    return std::visit([](const auto& stored) { return AsJson(stored); }, entry);
}

std::string AsText(const ReportEntry& entry) {
    return std::visit([](const auto& stored) { return AsText(stored); }, entry);
}

/// Writes `items` to `out`, as a JSON array or as text.
template <typename Item>
void Print(const std::vector<Item>& items, bool asJson, std::ostream& out) {
    // An empty list prints nothing as text; as JSON it is still an array, so a program reading the
    // output has something to parse.
    if (!asJson) {
        for (const Item& item : items) {
            out << AsText(item);
        }
        return;
    }
    json list = json::array();
    for (const Item& item : items) {
        list.push_back(AsJson(item));
    }
    out << Dumped(list);
}

// Both lists are read before anything is printed, so a failure in either leaves `out` untouched.
// If both fail, the reports' error is the one shown.
int ListReports(ReportStore& store, bool asJson, std::ostream& out, std::ostream& err) {
    const auto reports = store.Reports();
    const auto corrections = store.Corrections();
    if (!reports || !corrections) {
        err << "korvana-lobbyd: " << (reports ? corrections.Error() : reports.Error()).why << "\n";
        return 1;
    }
    std::vector<ReportEntry> entries(reports->begin(), reports->end());
    entries.insert(entries.end(), corrections->begin(), corrections->end());
    // Both lists come newest first; a stable merge by time keeps each one's order within a second.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const auto time = [](const auto& entry) {
            return std::visit([](const auto& stored) { return stored.createdAt; }, entry);
        };
        // Strictly greater, as the sort needs for equal times. Reports at 50 and 40 with
        // corrections at 50 and 45 come out as report 50, correction 50, correction 45, report 40,
        // because the reports were put in first.
        return time(a) > time(b);
    });
    Print(entries, asJson, out);
    return 0;
}

int ListTranslations(TranslationStore& store, std::int32_t language, bool asJson, std::ostream& out,
                     std::ostream& err) {
    // A negative language passes no filter to the store; 0 is a language like the others.
    const auto translations = store.List(language >= 0 ? std::optional(language) : std::nullopt);
    if (!translations) {
        err << "korvana-lobbyd: " << translations.Error().why << "\n";
        return 1;
    }
    Print(*translations, asJson, out);
    return 0;
}

int HideTranslation(TranslationStore& store, std::int64_t id, std::ostream& out,
                    std::ostream& err) {
    const auto hidden = store.Hide(id);
    // Two failures share this branch: the store's own error, and a call that went through but
    // found no translation to hide.
    if (!hidden || !*hidden) {
        err << "korvana-lobbyd: "
            << (hidden ? "no translation " + std::to_string(id) : hidden.Error().why) << "\n";
        return 1;
    }
    out << "translation " << id << " hidden\n";
    return 0;
}

int Export(TranslationStore& store, const OperatorCommand& command, const ServerConfig& config,
           std::ostream& out, std::ostream& err) {
    std::string error;
    // The same setting main loads the server's texts from, so the export works against the tables
    // that server would use.
    const auto texts = ShippedTexts::Load(config.textsDir, error);
    ExportSummary summary;
    // The source tree's tables too: they are generated, never written by hand.
    if (!texts ||
        !ExportTranslations(store, *texts, command.language, command.outputDir, {DefaultTextsDir()},
                            command.overwriteShipped, summary, error)) {
        // Whichever step failed has left its reason in `error`; the export is not tried when the
        // texts did not load.
        err << "korvana-lobbyd: " << error << "\n";
        return 1;
    }
    out << "language " << command.language << ": " << summary.changed << " lines changed, "
        << summary.unchanged << " accepted as shipped, " << summary.skipped
        << " past the tables' end, " << summary.leftOut
        << " left out for a control character; review in " << summary.review.string() << "\n";
    return 0;
}

} // namespace

int RunOperatorCommand(const OperatorCommand& command, const ServerConfig& config,
                       std::ostream& out, std::ostream& err) {
    const bool server = PgConnection::IsConnectionString(config.databasePath);
    // Only a SQLite path can be looked for on disk. Stopping here reports a mistyped path instead
    // of passing it on to OpenStores.
    if (!server && !std::filesystem::exists(config.databasePath)) {
        err << "korvana-lobbyd: no database " << config.databasePath << "\n";
        return 1;
    }
    std::string error;
    // No logger is given, so a failure is told through `error` alone. The stores must stay in
    // scope while the command works on references taken from them.
    const auto stores = OpenStores(config, nullptr, error);
    if (!stores) {
        err << "korvana-lobbyd: " << error << "\n";
        return 1;
    }
    // There is no default, so a compiler that warns about unhandled enumerators points here when a
    // kind is added; until it has a case, such a kind ends in the 1 below.
    switch (command.kind) {
    case OperatorCommand::Kind::ListReports:
        return ListReports(stores->Reports(), command.json, out, err);
    case OperatorCommand::Kind::ListTranslations:
        return ListTranslations(stores->Translations(), command.language, command.json, out, err);
    case OperatorCommand::Kind::HideTranslation:
        return HideTranslation(stores->Translations(), command.translationId, out, err);
    case OperatorCommand::Kind::ExportTranslations:
        return Export(stores->Translations(), command, config, out, err);
    }
    return 1;
}

} // namespace server
