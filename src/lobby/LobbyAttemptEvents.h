#pragma once
// What one connection attempt reports about itself. The connection rules implement it; the
// attempt knows no more of them than this.
#include <QString>
#include <QtGlobal>

class ConnectionLobbyClient;

class LobbyAttemptEvents {
public:
    virtual ~LobbyAttemptEvents() = default;
    /// The transport connected.
    virtual void ConnectionConnect(ConnectionLobbyClient* client) = 0;
    /// The login reply arrived (already in `client->mUserInfo`); `token` is empty when an older
    /// server sent none.
    virtual void ConnectionUserInfo(ConnectionLobbyClient* client, const QString& token) = 0;
    /// The server refused the app's version.
    virtual void ConnectionBadVersion(ConnectionLobbyClient* client) = 0;
    /// The transport closed or failed.
    virtual void ConnectionDisconnect(ConnectionLobbyClient* client) = 0;
    /// The exchange poll's answer.
    virtual void OnCheckMarket(qint32 newestStamp) = 0;
    /// A server error the user is told of, as a words-table message.
    virtual void OnServerError(int messageId) = 0;
};
