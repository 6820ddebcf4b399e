/*
 * Answers questions about the device and passes actions to the platform, with a replaceable value
 * or handler in front of each. The overrides are file-level variables shared by the whole process,
 * and every call consults them first. Without one, the language comes from the system locale, the
 * device id from Settings, and opening an address or quitting goes to Qt.
 */
#include "engine/Platform.h"

#include "engine/Settings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <array>

namespace engine {

namespace {
// Negative means no override; 0 cannot, since it is a language number itself.
int gLanguageOverride = -1;
QString gDeviceIdOverride;
std::function<bool(const QString&)> gUrlHandler;
std::function<void()> gQuitHandler;

constexpr int kUnknownLanguage = 42;
constexpr auto kDeviceIdKey = "DeviceId";
// The 32 in IsDeviceId's pattern is twice this number. Both must change together, or each stored
// id would be refused and replaced by a new one.
constexpr std::size_t kDeviceIdBytes = 16;

/// The form DeviceId() makes: two lower-case hexadecimal digits per byte.
bool IsDeviceId(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(text).hasMatch();
}
} // namespace

// Maps by language, and looks at the script for Chinese alone. The numbers are also used in stored
// settings, so existing ones must keep their meaning.
int EngineLanguageOf(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Afrikaans:
        return 0;
    case QLocale::Arabic:
        return 1;
    case QLocale::Basque:
        return 2;
    case QLocale::Belarusian:
        return 3;
    case QLocale::Bulgarian:
        return 4;
    case QLocale::Catalan:
        return 5;
    case QLocale::Chinese:
        // The engine names both scripts apart; plain "Chinese" (6) is what a device reports
        // when it tells neither.
        if (locale.script() == QLocale::TraditionalChineseScript) {
            return 41;
        }
        if (locale.script() == QLocale::SimplifiedChineseScript) {
            return 40;
        }
        return 6;
    case QLocale::Czech:
        return 7;
    case QLocale::Danish:
        return 8;
    case QLocale::Dutch:
        return 9;
    case QLocale::English:
        return 10;
    case QLocale::Estonian:
        return 11;
    case QLocale::Faroese:
        return 12;
    case QLocale::Finnish:
        return 13;
    case QLocale::French:
        return 14;
    case QLocale::German:
        return 15;
    case QLocale::Greek:
        return 16;
    case QLocale::Hebrew:
        return 17;
    case QLocale::Hungarian:
        return 18;
    case QLocale::Icelandic:
        return 19;
    case QLocale::Indonesian:
        return 20;
    case QLocale::Italian:
        return 21;
    case QLocale::Japanese:
        return 22;
    case QLocale::Korean:
        return 23;
    case QLocale::Latvian:
        return 24;
    case QLocale::Lithuanian:
        return 25;
    // Both written forms of Norwegian share one number, so the mapping cannot be reversed.
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return 26;
    case QLocale::Polish:
        return 27;
    case QLocale::Portuguese:
        return 28;
    case QLocale::Romanian:
        return 29;
    case QLocale::Russian:
        return 30;
    // Three languages share number 31 here.
    case QLocale::Serbian:
    case QLocale::Croatian:
    case QLocale::Bosnian:
        return 31;
    case QLocale::Slovak:
        return 32;
    case QLocale::Slovenian:
        return 33;
    case QLocale::Spanish:
        return 34;
    case QLocale::Swedish:
        return 35;
    case QLocale::Thai:
        return 36;
    case QLocale::Turkish:
        return 37;
    case QLocale::Ukrainian:
        return 38;
    case QLocale::Vietnamese:
        return 39;
    default:
        return kUnknownLanguage;
    }
}

int SystemLanguage() {
    return gLanguageOverride >= 0 ? gLanguageOverride : EngineLanguageOf(QLocale::system());
}

void SetSystemLanguageOverride(int language) {
    gLanguageOverride = language;
}

// Tries the override, then a well-formed stored id, and only then makes a new one. The new id is
// stored, so later calls return the same value.
QString DeviceId() {
    if (!gDeviceIdOverride.isEmpty()) {
        return gDeviceIdOverride;
    }
    Settings& settings = Settings::Instance();
    if (const auto stored = settings.GetString(kDeviceIdKey); stored && IsDeviceId(*stored)) {
        return *stored;
    }
    // Four 32-bit words make up the 16 bytes, which toHex() turns into 32 lower-case digits, the
    // form IsDeviceId accepts.
    std::array<quint32, kDeviceIdBytes / sizeof(quint32)> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QString id = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(random.data()), kDeviceIdBytes).toHex());
    settings.SetString(kDeviceIdKey, id);
    // Settings writes nothing by itself on request of SetString alone as far as callers may rely
    // on it, so the new id is saved at once for the next start to find.
    settings.Save();
    return id;
}

void SetDeviceIdOverride(const QString& id) {
    gDeviceIdOverride = id;
}

bool OpenUrl(const QString& address) {
    // A handler gets the address as plain text, and its answer becomes the result; only the
    // default path builds a QUrl.
    return gUrlHandler ? gUrlHandler(address) : QDesktopServices::openUrl(QUrl(address));
}

void Quit() {
    // An empty std::function tests false, which is how setting an empty handler brings the
    // platform's behaviour back.
    if (gQuitHandler) {
        gQuitHandler();
    } else {
        QCoreApplication::quit();
    }
}

void SetUrlHandler(std::function<bool(const QString&)> handler) {
    gUrlHandler = std::move(handler);
}

void SetQuitHandler(std::function<void()> handler) {
    gQuitHandler = std::move(handler);
}

} // namespace engine
