/*
 * Merges the accepted translations of one language into copies of its shipped tables, and gathers
 * a review text that tells where each changed line belongs in the sources. ExportTranslations
 * visits the sections in ascending order while a single iterator moves through the store's list
 * beside them, so it counts on that list being ordered by section. Each table is built in memory
 * and then handed to WriteWhole. The review comes last, because its head states the final count of
 * changed lines.
 */
#include "server/operator/TranslationExport.h"

#include "server/EpochTime.h"
#include "server/Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace server {

namespace {

/// The source code of each language the text generator writes (tools/texts/table_languages.py).
constexpr std::array<std::pair<std::int32_t, std::string_view>, 14> SourceLanguages{{
    {10, "en"},
    {30, "ru"},
    {34, "es"},
    {21, "it"},
    {15, "de"},
    {39, "vi"},
    {28, "pt"},
    {14, "fr"},
    {38, "uk"},
    {41, "zh_Hant"},
    {40, "zh_Hans"},
    {37, "tr"},
    {1, "ar"},
    {27, "pl"},
}};

/// Sections 0 to 6 are written in tools/texts/tables/, the others are made by the content
/// generator.
constexpr int FirstContentSection = 7;

// An id missing from the table gives an empty view, which SourceOf takes as the sign that the
// language has no source key yet.
std::string_view SourceCode(std::int32_t language) {
    for (const auto& [id, code] : SourceLanguages) {
        if (id == language) {
            return code;
        }
    }
    return {};
}

/// Where a maintainer puts the new text of a line so that the generators write it.
std::string SourceOf(int section, std::int32_t entry, std::int32_t language) {
    // Language 30 gives `key "ru"`; an id without a code, such as 99, gives "a key for language
    // 99" and the hint to add it first.
    const std::string_view code = SourceCode(language);
    const std::string key = code.empty() ? "a key for language " + std::to_string(language) +
                                               " (first added to tools/texts/table_languages.py)"
                                         : "key \"" + std::string(code) + "\"";
    if (section >= FirstContentSection) {
        return "composed by tools/content/names.py (" + key + ")";
    }
    // The prefix's last character is not part of the source file's name. The prefix must not be
    // empty, since remove_suffix on an empty view is undefined.
    std::string_view prefix = TablePrefix(section);
    prefix.remove_suffix(1);
    return "tools/texts/tables/" + std::string(prefix) + ".json, \"id\": " + std::to_string(entry) +
           ", " + key;
}

/// Writes `content` to `path` through a temporary file in the same folder, synced before it
/// replaces the old file.
bool WriteWhole(const std::filesystem::path& path, const std::string& content, std::string& error) {
    // The same folder means the same file system, which rename needs to replace the old file in
    // one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = file >= 0;
    // A write may take fewer bytes than asked: of 10000 bytes with 4096 taken, the next turn goes
    // on at offset 4096. A result of 0 or -1 ends the loop as a failure. Empty content skips the
    // loop and still makes an empty file.
    for (std::size_t done = 0; written && done < content.size();) {
        const ssize_t count = ::write(file, content.data() + done, content.size() - done);
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    // Without the sync, a crash after the rename could leave the final name on a file whose data
    // had not reached the disk.
    written = written && ::fsync(file) == 0;
    // Saved here because close may overwrite errno before the message is made.
    const int writeErrno = errno;
    if (file >= 0) {
        // close stands first in the condition so that the descriptor is released after a failed
        // write too.
        written = ::close(file) == 0 && written;
    }
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // When `written` still holds, the rename is what failed and errno is its own; otherwise
        // the value saved before close is used.
        error =
            "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// A language's table can be longer than the English one, so a line past its end reads as empty.
std::string EnglishLine(const ShippedTexts& texts, int section, std::size_t entry) {
    const TextTable& english = texts.English(section);
    return entry < english.size() ? english[entry] : std::string();
}

// Compares the folders themselves, not their spelling, so a relative path or a symbolic link to a
// shipped folder still matches. A folder that cannot be looked up counts as different.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

} // namespace

// Goes through gmtime_r, so the text does not depend on the host's time zone. With a four-digit
// year it takes 23 characters, well within the buffer.
std::string WireTimeText(std::int32_t wireSeconds) {
    const std::time_t unixSeconds = static_cast<std::time_t>(wireSeconds + UnixSecondsAt2010);
    std::tm utc{};
    gmtime_r(&unixSeconds, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

bool ExportTranslations(TranslationStore& store, const ShippedTexts& texts, std::int32_t language,
                        const std::filesystem::path& outputDir,
                        const std::vector<std::filesystem::path>& otherShippedFolders,
                        bool overwriteShipped, ExportSummary& summary, std::string& error) {
    summary = {};
    std::error_code made;
    std::filesystem::create_directories(outputDir, made);
    // create_directories also returns false for a folder that is already there, so the error code
    // decides.
    if (made) {
        error = "cannot make " + outputDir.string() + ": " + made.message();
        return false;
    }
    const bool intoShipped = SameFolder(outputDir, texts.Directory()) ||
                             std::any_of(otherShippedFolders.begin(), otherShippedFolders.end(),
                                         [&](const std::filesystem::path& shipped) {
                                             return SameFolder(outputDir, shipped);
                                         });
    if (!overwriteShipped && intoShipped) {
        error = outputDir.string() +
                " holds the shipped text tables; export elsewhere, or give --overwrite-shipped";
        return false;
    }
    const auto acceptedOrNot = store.AcceptedOf(language);
    if (!acceptedOrNot) {
        error = acceptedOrNot.Error().why;
        return false;
    }
    const std::vector<StoredTranslation>& accepted = *acceptedOrNot;
    std::string review;
    // Shared by all turns of the loop below: with accepted lines in sections 0, 0 and 3, section 0
    // takes two, sections 1 and 2 take none, and section 3 takes the last.
    auto next = accepted.begin();
    for (int section = 0; section < TextSectionCount; ++section) {
        const std::string name = TableFileName(section, language);
        const std::filesystem::path shippedPath = texts.Directory() / name;
        // Starts as empty lines in the shipped count, which is what a language without a shipped
        // file keeps.
        TextTable table(texts.EntryCount(section));
        if (std::filesystem::exists(shippedPath)) {
            // A shipped file that exists but cannot be read ends the export; going on would
            // replace its lines with empty ones.
            auto shipped = ReadTable(shippedPath, error);
            if (!shipped) {
                return false;
            }
            table = std::move(*shipped);
        }
        // Each section uses up its own entries below, so with an ordered list this finds just
        // those with a negative section.
        for (; next != accepted.end() && next->line.section < section; ++next) {
            ++summary.skipped;
        }
        for (; next != accepted.end() && next->line.section == section; ++next) {
            const auto entry = static_cast<std::size_t>(next->line.entry);
            // A table of 120 lines takes entries 0 to 119; entry 120 is counted as skipped.
            if (next->line.entry < 0 || entry >= table.size()) {
                ++summary.skipped;
                continue;
            }
            if (table[entry] == next->text) {
                ++summary.unchanged;
                continue;
            }
            // Kept before the server refused controls: in a table it could split the line for
            // one reader and not for another, so it stays out and the review says why.
            const bool usable = !HoldsControl(next->text);
            ++(usable ? summary.changed : summary.leftOut);
            // Built before the table line is replaced below, since the "shipped" text is read from
            // that same line.
            review += "\n" + name + " line " + std::to_string(entry) + ": " +
                      SourceOf(section, next->line.entry, language) + "\n  translation " +
                      std::to_string(next->id) + " by user " + std::to_string(next->userId) +
                      " at " + WireTimeText(next->createdAt) +
                      (usable ? "" : ", left out: it holds a control character") +
                      "\n  English:   " + EscapedLine(EnglishLine(texts, section, entry)) +
                      "\n  shipped:   " + EscapedLine(table[entry]) +
                      "\n  submitted: " + EscapedLine(next->text) + "\n";
            if (usable) {
                table[entry] = next->text;
            }
        }
        // Written even when no line changed, so the folder gets a complete set of tables.
        if (!WriteWhole(outputDir / name, TableContent(table), error)) {
            return false;
        }
    }
    summary.review = outputDir / ("review_" + std::to_string(language) + ".txt");
    const std::string head =
        "Accepted translations of language " + std::to_string(language) + ": " +
        std::to_string(summary.changed) + " lines differ from the shipped tables of " +
        texts.Directory().string() +
        ".\nCopy each text into its source, run "
        "python3 tools/texts/generate.py (and tools/content/generate.py for sections 7 to 10), "
        "then diff assets/Text/ against this export.\n";
    return WriteWhole(summary.review, head + review, error);
}

} // namespace server
