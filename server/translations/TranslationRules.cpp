/*
 * Decides whether a line can be translated and whether a submitted text for it can be stored. Both
 * functions return the reason for a refusal, or an empty string when there is none. The check of a
 * request starts with the check of its line, since the later lookup in the English table relies on
 * it.
 */
#include "server/translations/TranslationRules.h"

#include "server/Utf8.h"

namespace server {

std::string RefusalOf(const TextLine& line, const ShippedTexts& texts) {
    if (line.language < 0 || line.language >= LanguageIdCount) {
        return "language " + std::to_string(line.language) + " out of range";
    }
    if (!texts.HasEntry(line.section, line.entry)) {
        return "section " + std::to_string(line.section) + " entry " + std::to_string(line.entry) +
               " names no shipped line";
    }
    return {};
}

std::string RefusalOf(const protocol::messages::TranslateRequest& translation,
                      const ShippedTexts& texts) {
    if (std::string refusal = RefusalOf(
            TextLine{translation.language, translation.section, translation.entry}, texts);
        !refusal.empty()) {
        return refusal;
    }
    // Safe to index only after the line check above: a negative entry would turn into a huge index
    // in the cast.
    if (texts.English(translation.section)[static_cast<std::size_t>(translation.entry)].empty()) {
        return "section " + std::to_string(translation.section) + " entry " +
               std::to_string(translation.entry) + " is empty in English: nothing to translate";
    }
    // The limit counts bytes, not characters: 333 characters of three bytes each (999) fit, 334
    // (1002) do not.
    return TextRefusal(translation.text, 1, TranslationLimits::TextBytes, TextLayout::Line);
}

} // namespace server
