#pragma once
// Settings of the build: defaults come from the CMake cache, and the app's command line may
// override them at start (see main). Read-only once the app runs.
#include <QString>

struct BuildSettings {
    QString mLobbyServerHost;
    int mLobbyBasePort = 0;
    int mLobbyTimeoutMs = 0;
    /// Shared with the lobby server; never written to a log.
    QString mDeviceProofSalt;
    QString mStoreUrl;

    /// The values the build was configured with.
    static BuildSettings Defaults();
    /// The settings in use.
    static BuildSettings& Current();
};
