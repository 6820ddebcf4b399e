#pragma once
// Facts about the device and actions handed to the platform. Each fact can be fixed by a test.
#include <QLocale>
#include <QString>
#include <functional>

namespace engine {

/// Engine language numbers: 0 Afrikaans ... 10 English ... 30 Russian ... 42 Unknown, the numbering
/// the stored "Language" setting and the language tables use.
int SystemLanguage();
/// Makes SystemLanguage() answer `language` (tests); -1 returns to the device's language.
void SetSystemLanguageOverride(int language);
/// The engine language number of a Qt language, 42 (Unknown) for one outside the numbering.
int EngineLanguageOf(const QLocale& locale);

/// A stable text that identifies this device to the lobby: derived from the machine id where the
/// platform gives one (never the raw id), else a random id made once and kept in the settings
/// store.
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
