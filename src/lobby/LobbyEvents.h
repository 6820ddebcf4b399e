#pragma once
// What the lobby connection tells the app: the outcome of the connection rules and the replies
// meant for the app as a whole. The controller implements it; the lobby never calls the
// controller otherwise.
#include "lobby/UserInfoClient.h"

#include <QString>
#include <QtGlobal>

class ConnectionLobbyClient;

class LobbyEvents {
public:
    virtual ~LobbyEvents() = default;

    /// The user the next login names (an empty record before the first login).
    virtual const UserInfoClient& StoredUser() const = 0;
    /// The login token the next login sends (empty before the first login).
    virtual QString StoredToken() const = 0;

    /// A login to a server of the app's own generation brought `token`: keep it for the next.
    virtual void OnLoginToken(const QString& token) = 0;
    /// `client` won: it is the lobby connection from now on.
    virtual void OnLoginComplete(ConnectionLobbyClient* client) = 0;
    /// No attempt reached a server this app can use: only an update helps.
    virtual void OnUpdateRequired() = 0;
    /// Neither attempt could connect.
    virtual void OnNoConnection() = 0;
    /// The logged-in connection dropped: connecting starts again.
    virtual void OnConnectionLost() = 0;
    /// The exchange poll's answer.
    virtual void OnCheckMarket(qint32 newestStamp) = 0;
    /// A server error to show, as a words-table message.
    virtual void OnServerError(int messageId) = 0;
};
