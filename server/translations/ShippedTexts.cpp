/*
 * Reads text tables into lines, joins lines back into file content, and holds the English tables
 * that decide which lines exist. Load reads one table per section in section order, so a table's
 * position in mEnglish is its section number, which EntryCount relies on.
 */
#include "server/translations/ShippedTexts.h"

#include "server/Utf8.h"

#include <array>
#include <fstream>
#include <iterator>

namespace server {

namespace {

// In section order, as the app names its text assets.
constexpr std::array<std::string_view, TextSectionCount> Prefixes{
    "words_",      "academy_",    "fams_",      "fam_props_", "heroes_", "talents_",
    "item_props_", "item_types_", "item_sets_", "items_",     "jewels_"};

} // namespace

// A section out of range throws std::out_of_range; a negative one becomes a huge index and throws
// too.
std::string_view TablePrefix(int section) {
    return Prefixes.at(static_cast<std::size_t>(section));
}

std::string TableFileName(int section, std::int32_t language) {
    return std::string(TablePrefix(section)) + std::to_string(language) + ".txt";
}

std::optional<TextTable> ReadTable(const std::filesystem::path& path, std::string& error) {
    // Binary mode keeps every byte as it is, so a carriage return stays part of its line.
    std::ifstream file(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        error = "text table " + path.string() + ": cannot be read";
        return std::nullopt;
    }
    if (!IsUtf8(content)) {
        error = "text table " + path.string() + ": not UTF-8";
        return std::nullopt;
    }
    TextTable table;
    for (std::size_t start = 0;;) {
        const std::size_t end = content.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized length at the end of the
        // content. "a\nb" gives "a" and "b", "a\n" gives "a" and an empty entry, and an empty file
        // gives one empty entry.
        table.emplace_back(content.substr(start, end - start));
        if (end == std::string::npos) {
            return table;
        }
        start = end + 1;
    }
}

// Undoes the split in ReadTable: line feeds go between entries, with none added after the last.
std::string TableContent(const TextTable& table) {
    std::string content;
    for (std::size_t i = 0; i < table.size(); ++i) {
        content += (i == 0 ? "" : "\n") + table[i];
    }
    return content;
}

std::optional<ShippedTexts> ShippedTexts::Load(const std::filesystem::path& directory,
                                               std::string& error) {
    ShippedTexts texts;
    texts.mDirectory = directory;
    for (int section = 0; section < TextSectionCount; ++section) {
        auto table = ReadTable(directory / TableFileName(section, EnglishLanguage), error);
        if (!table) {
            return std::nullopt;
        }
        texts.mEnglish.push_back(std::move(*table));
    }
    return texts;
}

std::size_t ShippedTexts::EntryCount(std::int32_t section) const {
    // Lets HasEntry take unchecked section numbers: with 0 entries, no entry matches.
    if (section < 0 || section >= TextSectionCount) {
        return 0;
    }
    return mEnglish[static_cast<std::size_t>(section)].size();
}

} // namespace server
