/*
 * Answers questions about the device and passes actions to the platform, with a replaceable global
 * behind each one. Every call looks at its override or handler first and goes to Qt or the
 * settings store only when none is set. The device id is the one fact that is also written: the
 * first request without a valid stored id creates and saves one.
 */
#include "engine/Platform.h"

#include "engine/Languages.h"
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
// Negative means no override; 0 cannot, because it is the number of Afrikaans.
int gLanguageOverride = -1;
QString gDeviceIdOverride;
std::function<bool(const QString&)> gUrlHandler;
std::function<void()> gQuitHandler;

constexpr auto kDeviceIdKey = "DeviceId";
constexpr std::size_t kDeviceIdBytes = 16;

/// The form DeviceId() makes: two lower-case hexadecimal digits per byte.
bool IsDeviceId(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(text).hasMatch();
}
} // namespace

int SystemLanguage() {
    return gLanguageOverride >= 0 ? gLanguageOverride : EngineLanguageOf(QLocale::system());
}

void SetSystemLanguageOverride(int language) {
    gLanguageOverride = language;
}

QString DeviceId() {
    if (!gDeviceIdOverride.isEmpty()) {
        return gDeviceIdOverride;
    }
    Settings& settings = Settings::Instance();
    if (const auto stored = settings.GetString(kDeviceIdKey); stored && IsDeviceId(*stored)) {
        return *stored;
    }
    // Four 32-bit words make the 16 bytes, and toHex() turns them into 32 lower-case digits, the
    // form IsDeviceId() accepts on the next call.
    std::array<quint32, kDeviceIdBytes / sizeof(quint32)> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QString id = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(random.data()), kDeviceIdBytes).toHex());
    settings.SetString(kDeviceIdKey, id);
    settings.Save();
    return id;
}

void SetDeviceIdOverride(const QString& id) {
    gDeviceIdOverride = id;
}

bool OpenUrl(const QString& address) {
    return gUrlHandler ? gUrlHandler(address) : QDesktopServices::openUrl(QUrl(address));
}

void Quit() {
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
