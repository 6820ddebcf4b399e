#pragma once
// The lobby protocol's fixed numbers: the version rules and the transport's size. The server
// address, base port and timeout are settings of the build (BuildSettings, with their defaults in
// cmake/KorvanaSettings.cmake).
#include "protocol/BuildConstants.h"

#include <QtGlobal>

class NetworkableConfig {
public:
    /// The app's protocol version: sent first in the login, shown on the version label.
    static constexpr qint32 Version = protocol::Version;
    /// A server reporting this version or higher is of a newer generation than the app.
    static constexpr qint32 NextCriticalVersion = protocol::NextCriticalVersion;
    /// Connections one attempt's transport is set up for (it opens one).
    static constexpr int MaxConnections = 10;
    /// The lobby bumps an offer at most once in this many seconds after its listing or last bump
    /// (the server's announced default); a bump before then is refused as busy.
    static constexpr qint32 BumpCooldownSeconds = 3600;
};

/// States of one connection attempt.
enum class EnumConnectionState : qint32 {
    Idle = 0,
    Connection = 1,
    Disconnected = 2,
    BadVersion = 3,
    BadVersionNoneCritical = 4,
    Connected = 5,
    LogedIn = 6,
};
