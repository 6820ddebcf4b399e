#pragma once
// What the pages that talk to the lobby need of the app: the connection that logged in, the busy
// overlay that covers the window while a request is on its way, and the user record the login
// brought. The controller implements it and the layouts hand it to their pages; it outlives them.
// Main thread only.
class ConnectionLobbyClient;
class UserInfoClient;

class LobbySession {
public:
    virtual ~LobbySession() = default;
    /// The attempt that completed the login; null while offline.
    virtual ConnectionLobbyClient* Connection() const = 0;
    /// true hides the busy overlay; false shows it with words entry `_textId`.
    virtual void ProcessInput(bool _isProccess, int _textId) = 0;
    /// The user record of the login (empty fields before one).
    virtual UserInfoClient& UserInfo() = 0;
};
