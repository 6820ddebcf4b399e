/*
 * Turns the configured build constants into a settings object and keeps the single copy the app
 * works with.
 */
#include "shell/BuildSettings.h"

#include "protocol/BuildConstants.h"
#include "shell/BuildDefaults.h"

BuildSettings BuildSettings::Defaults() {
    BuildSettings settings;
    settings.mLobbyServerHost = QStringLiteral(KORVANA_LOBBY_HOST);
    settings.mLobbyBasePort = KORVANA_LOBBY_PORT;
    settings.mLobbyTimeoutMs = KORVANA_LOBBY_TIMEOUT_MS;
    settings.mDeviceProofSalt =
        QString::fromLatin1(protocol::DeviceProofSalt.data(), protocol::DeviceProofSalt.size());
    settings.mStoreUrl = QStringLiteral(KORVANA_STORE_URL);
    return settings;
}

// The defaults are copied on the first call only; the reference is writable, so a change made
// through it is what later callers read.
BuildSettings& BuildSettings::Current() {
    static BuildSettings current = Defaults();
    return current;
}
