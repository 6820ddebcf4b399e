#pragma once
// The engine's language numbering, one row per language: the number that the device's system
// language, the stored "Language" setting, the text tables' file names and the lobby all use,
// the English name the translation pages list, and the Qt languages a device reports for it.
// 0 Afrikaans ... 10 English ... 30 Russian ... 42 Unknown. Only 14 of them ship text tables.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace engine {

struct Language {
    /// The engine language number, which is also the row's place in Languages().
    int mNumber = 0;
    /// The English name.
    const char* mName = "";
    /// The Qt languages a device reports for it; AnyLanguage marks an unused place.
    std::array<QLocale::Language, 3> mDeviceLanguages{};
    /// The script the device must report with one of them; AnyScript takes every script that no
    /// other row of the same Qt language names.
    QLocale::Script mScript = QLocale::AnyScript;
};

inline constexpr int kLanguageCount = 43;
inline constexpr int kUnknownLanguage = 42;

/// Every row, in number order.
std::span<const Language, kLanguageCount> Languages();
/// The English name of language `number`; empty outside the numbering.
QString LanguageName(int number);
/// Every name, in number order.
QStringList LanguageNames();
/// The engine language number of a Qt locale, kUnknownLanguage for one outside the numbering.
int EngineLanguageOf(const QLocale& locale);

} // namespace engine
