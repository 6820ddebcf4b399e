#pragma once
// A language's text tables with the translations players sent and operators kept, for the next
// release of the app.

#include "server/translations/ShippedTexts.h"
#include "server/translations/TranslationStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

/// What an export wrote.
struct ExportSummary {
    /// Lines whose accepted translation differs from the shipped line.
    std::size_t changed = 0;
    /// Accepted translations equal to the shipped line.
    std::size_t unchanged = 0;
    /// Accepted translations of lines the tables no longer have, left out.
    std::size_t skipped = 0;
    /// Accepted translations holding a control character (kept before the server refused them),
    /// left out of the tables and named in the review.
    std::size_t leftOut = 0;
    std::filesystem::path review;
};

/// Writes the 11 tables of `language` into `outputDir` (created when missing), in the asset
/// format and with the shipped tables' line counts: each line that has an accepted translation
/// holds it, every other line is as shipped (empty for a language the app ships no tables of).
/// Beside them `review_<language>.txt` lists every changed line with its English text, shipped
/// text, translation, sender and time, and the source file and key to copy it into. Each file is
/// written whole to a temporary name and then renamed over the old one, so a reader never sees
/// half a file. `outputDir` may be the shipped tables' folder (`texts`'s, or one of
/// `otherShippedFolders`, such as the source tree's assets) only when `overwriteShipped`. False,
/// with `error` saying why, when the store or a file fails; files renamed before stay.
bool ExportTranslations(TranslationStore& store, const ShippedTexts& texts, std::int32_t language,
                        const std::filesystem::path& outputDir,
                        const std::vector<std::filesystem::path>& otherShippedFolders,
                        bool overwriteShipped, ExportSummary& summary, std::string& error);

/// "2026-12-23 21:00:00 UTC" for a time in wire seconds.
std::string WireTimeText(std::int32_t wireSeconds);

} // namespace server
