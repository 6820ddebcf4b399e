/*
 * Maps between the engine's language numbers, English names and Qt locales, all from one constant
 * table. Number-to-name lookups index the table by position, while locale lookups scan it and
 * return the number stored in the matching row. The two directions agree only as long as each
 * row's number equals its position. Nothing here changes at run time.
 */
#include "engine/Languages.h"

#include <algorithm>

namespace engine {

namespace {
// Inserting or reordering rows shifts what LanguageName() returns. A missing row still compiles:
// the array is filled up with a default row, numbered 0 and without a name.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {0, "Afrikaans", {QLocale::Afrikaans}},
    {1, "Arabic", {QLocale::Arabic}},
    {2, "Basque", {QLocale::Basque}},
    {3, "Belarusian", {QLocale::Belarusian}},
    {4, "Bulgarian", {QLocale::Bulgarian}},
    {5, "Catalan", {QLocale::Catalan}},
    // What a device reports when it names neither of the two scripts (40 and 41).
    {6, "Chinese", {QLocale::Chinese}},
    {7, "Czech", {QLocale::Czech}},
    {8, "Danish", {QLocale::Danish}},
    {9, "Dutch", {QLocale::Dutch}},
    {10, "English", {QLocale::English}},
    {11, "Estonian", {QLocale::Estonian}},
    {12, "Faroese", {QLocale::Faroese}},
    {13, "Finnish", {QLocale::Finnish}},
    {14, "French", {QLocale::French}},
    {15, "German", {QLocale::German}},
    {16, "Greek", {QLocale::Greek}},
    {17, "Hebrew", {QLocale::Hebrew}},
    {18, "Hungarian", {QLocale::Hungarian}},
    {19, "Icelandic", {QLocale::Icelandic}},
    {20, "Indonesian", {QLocale::Indonesian}},
    {21, "Italian", {QLocale::Italian}},
    {22, "Japanese", {QLocale::Japanese}},
    {23, "Korean", {QLocale::Korean}},
    {24, "Latvian", {QLocale::Latvian}},
    {25, "Lithuanian", {QLocale::Lithuanian}},
    {26, "Norwegian", {QLocale::NorwegianBokmal, QLocale::NorwegianNynorsk}},
    {27, "Polish", {QLocale::Polish}},
    {28, "Portuguese", {QLocale::Portuguese}},
    {29, "Romanian", {QLocale::Romanian}},
    {30, "Russian", {QLocale::Russian}},
    {31, "SerboCroatian", {QLocale::Serbian, QLocale::Croatian, QLocale::Bosnian}},
    {32, "Slovak", {QLocale::Slovak}},
    {33, "Slovenian", {QLocale::Slovenian}},
    {34, "Spanish", {QLocale::Spanish}},
    {35, "Swedish", {QLocale::Swedish}},
    {36, "Thai", {QLocale::Thai}},
    {37, "Turkish", {QLocale::Turkish}},
    {38, "Ukrainian", {QLocale::Ukrainian}},
    {39, "Vietnamese", {QLocale::Vietnamese}},
    {40, "ChineseSimplified", {QLocale::Chinese}, QLocale::SimplifiedChineseScript},
    {41, "ChineseTraditional", {QLocale::Chinese}, QLocale::TraditionalChineseScript},
    {42, "Unknown", {}},
}};

// Unused places in a row hold AnyLanguage, so without the first test a locale reporting
// AnyLanguage would match the Afrikaans row through its empty places.
bool IsReportedAs(const Language& row, QLocale::Language language) {
    return language != QLocale::AnyLanguage &&
           std::ranges::find(row.mDeviceLanguages, language) != row.mDeviceLanguages.end();
}
} // namespace

std::span<const Language, kLanguageCount> Languages() {
    return kLanguages;
}

QString LanguageName(int number) {
    if (number < 0 || number >= kLanguageCount) {
        return {};
    }
    return QString::fromLatin1(kLanguages[static_cast<std::size_t>(number)].mName);
}

QStringList LanguageNames() {
    QStringList names;
    for (const Language& row : kLanguages) {
        names.append(QString::fromLatin1(row.mName));
    }
    return names;
}

// An exact script match returns at once; a row that takes any script is only remembered until the
// scan ends. Simplified Chinese therefore passes row 6 and returns 40, while Chinese in a third
// script falls back to 6. German in Latin script matches no row's script exactly and gets 15 from
// the remembered row.
int EngineLanguageOf(const QLocale& locale) {
    const Language* anyScript = nullptr;
    for (const Language& row : kLanguages) {
        if (!IsReportedAs(row, locale.language())) {
            continue;
        }
        if (row.mScript == locale.script()) {
            return row.mNumber;
        }
        if (row.mScript == QLocale::AnyScript) {
            anyScript = &row;
        }
    }
    return anyScript ? anyScript->mNumber : kUnknownLanguage;
}

} // namespace engine
