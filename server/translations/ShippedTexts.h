#pragma once
// The text tables the app ships, as the server reads and writes them.
//
// A table is one file per section and language, `<prefix><language id>.txt` (words_30.txt is the
// Russian words table): UTF-8 without a byte-order mark, lines split at line feeds only, no final
// line feed, line n is entry n. Every language's table of a section has the English table's number
// of lines.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Sections of the text tables, 0 (words) to 10 (jewels).
inline constexpr int TextSectionCount = 11;
/// Language ids of the engine's numbering: 0 (Afrikaans) to 42 (Unknown).
inline constexpr std::int32_t LanguageIdCount = 43;
inline constexpr std::int32_t EnglishLanguage = 10;

/// The lines of one table.
using TextTable = std::vector<std::string>;

/// The file name prefix of `section` (0..10), e.g. "words_".
std::string_view TablePrefix(int section);
/// The file name of a table, e.g. "words_30.txt".
std::string TableFileName(int section, std::int32_t language);

/// The lines of the table file at `path`; std::nullopt, with `error` naming the file, when it
/// cannot be read or is not UTF-8.
std::optional<TextTable> ReadTable(const std::filesystem::path& path, std::string& error);
/// The file content of `table` in the asset format.
std::string TableContent(const TextTable& table);

/// The shipped English tables of one directory, read once: how many entries each section has,
/// and their English texts.
class ShippedTexts {
public:
    /// Reads the 11 English tables of `directory`; std::nullopt, with `error` saying which file
    /// and why, when one is missing or unreadable.
    static std::optional<ShippedTexts> Load(const std::filesystem::path& directory,
                                            std::string& error);

    const std::filesystem::path& Directory() const { return mDirectory; }
    /// Lines of the section's English table; 0 for a section outside 0..10.
    std::size_t EntryCount(std::int32_t section) const;
    const TextTable& English(int section) const { return mEnglish[section]; }
    /// Whether (section, entry) names a line of the English tables.
    bool HasEntry(std::int32_t section, std::int32_t entry) const {
        return entry >= 0 && static_cast<std::size_t>(entry) < EntryCount(section);
    }

private:
    std::filesystem::path mDirectory;
    std::vector<TextTable> mEnglish;
};

} // namespace server
