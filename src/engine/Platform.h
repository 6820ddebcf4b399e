#pragma once
// Facts about the device and actions handed to the platform. Each fact can be fixed by a test.
#include <QString>
#include <functional>

namespace engine {

/// The device's language as an engine language number (Languages.h).
int SystemLanguage();
/// Makes SystemLanguage() answer `language` (tests); -1 returns to the device's language.
void SetSystemLanguageOverride(int language);

/// The secret that identifies this app installation to the lobby: 32 lower-case hexadecimal
/// digits, 128 bits from the system's random source, made on first use and kept in the settings
/// store (whose file only its owner can read). Whoever knows it can log in as this user, so it is
/// never derived from anything another user of the machine can read. A stored value of another
/// form is replaced by a new one.
QString DeviceId();
/// Makes DeviceId() answer `id` (tests); empty returns to the real one.
void SetDeviceIdOverride(const QString& id);

/// Opens `address` with the platform's default handler. Returns false when nothing could open it.
bool OpenUrl(const QString& address);

/// Ends the app's event loop.
void Quit();

/// Replaces what OpenUrl and Quit do (tests record the calls instead of leaving the process);
/// an empty function restores the platform's own.
void SetUrlHandler(std::function<bool(const QString&)> handler);
void SetQuitHandler(std::function<void()> handler);

} // namespace engine
