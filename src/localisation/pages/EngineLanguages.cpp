/*
 * Turns a language id into its English name by indexing a fixed array, so the array's order is the
 * numbering itself; Names sends every id through the same lookup.
 */
#include "localisation/pages/EngineLanguages.h"

#include <array>

namespace {
/// The English names of the engine's languages; the position is the language id.
constexpr std::array<const char*, EngineLanguages::kCount> kLanguageNames = {
    // 0..9
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    // 10..19
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    // 20..29
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    // 30..39
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    // 40..42
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};
} // namespace

QString EngineLanguages::Name(int language) {
    // Both ends are tested before the cast, which would turn -1 into a huge index. Id 42 still
    // gives "Unknown", 43 an empty string.
    if (language < 0 || language >= kCount) {
        return {};
    }
    return QString::fromLatin1(kLanguageNames[static_cast<std::size_t>(language)]);
}

QStringList EngineLanguages::Names() {
    // Index k of the result is language k, so a list widget filled from it can use its index as
    // the id.
    QStringList names;
    for (int language = 0; language < kCount; ++language) {
        names.append(Name(language));
    }
    return names;
}
