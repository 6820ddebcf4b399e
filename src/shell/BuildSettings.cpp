#include "shell/BuildSettings.h"

#include "shell/BuildDefaults.h"

BuildSettings BuildSettings::Defaults() {
    BuildSettings settings;
    settings.mLobbyServerHost = QStringLiteral(KORVANA_LOBBY_HOST);
    settings.mLobbyBasePort = KORVANA_LOBBY_PORT;
    settings.mLobbyTimeoutMs = KORVANA_LOBBY_TIMEOUT_MS;
    settings.mDeviceProofSalt = QStringLiteral(KORVANA_DEVICE_PROOF_SALT);
    settings.mStoreUrl = QStringLiteral(KORVANA_STORE_URL);
    return settings;
}

BuildSettings& BuildSettings::Current() {
    static BuildSettings current = Defaults();
    return current;
}
