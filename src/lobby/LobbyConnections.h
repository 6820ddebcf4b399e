#pragma once
// The connection rules: two attempts at once, on the base port and the next; the first that logs
// in to a server of the app's own generation wins, one that logged in to a newer generation waits
// while the other may still do better, and the other attempt is dropped. Events of an attempt in
// neither slot are ignored. The outcome goes to LobbyEvents. Main thread only.
#include "lobby/LobbyAttemptEvents.h"
#include "lobby/LobbyEvents.h"

#include <array>
#include <memory>

class LobbyConnections : public LobbyAttemptEvents {
public:
    /// The attempt slots, index = attempt id.
    using Attempts = std::array<std::unique_ptr<ConnectionLobbyClient>, 2>;

    /// Works on `attempts` (kept by the caller) and reports to `events`.
    LobbyConnections(Attempts& attempts, LobbyEvents& events);

    /// Drops both attempts and starts two new ones.
    void Restart();
    /// Drops the attempt in `slot`: it disconnects and is released later; the slot is cleared.
    void Drop(int slot);

    void ConnectionConnect(ConnectionLobbyClient* client) override;
    void ConnectionUserInfo(ConnectionLobbyClient* client, const QString& token) override;
    void ConnectionBadVersion(ConnectionLobbyClient* client) override;
    void ConnectionDisconnect(ConnectionLobbyClient* client) override;
    void OnCheckMarket(qint32 newestStamp) override;
    void OnServerError(int messageId) override;

private:
    /// Slot of `client`, -1 when it is in neither.
    int SlotOf(const ConnectionLobbyClient* client) const;
    /// The attempt in the other slot than `client`'s (may be empty).
    ConnectionLobbyClient* Other(const ConnectionLobbyClient* client) const;
    void Win(ConnectionLobbyClient* client);
    /// Drops both attempts and reports `outcome`.
    void GiveUp(void (LobbyEvents::*outcome)());

    Attempts& mAttempts;
    LobbyEvents& mEvents;
};
