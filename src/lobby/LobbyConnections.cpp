/*
 * Decides between two simultaneous login attempts by comparing their states. Restart fills both
 * slots, and each attempt then reports back through the Connection handlers, which first look up
 * its slot and then record its new state. Depending on the other attempt, a handler waits, drops
 * one of them, declares a winner or gives up on both. Win and GiveUp pass the outcome on to
 * LobbyEvents.
 */
#include "lobby/LobbyConnections.h"

#include "lobby/ConnectionLobbyClient.h"

namespace {
// An empty slot counts as decided, so nobody waits for an attempt that was already dropped.
bool IsUndecided(const ConnectionLobbyClient* client) {
    return client && (client->mState == EnumConnectionState::Idle ||
                      client->mState == EnumConnectionState::Connection ||
                      client->mState == EnumConnectionState::Connected);
}

bool IsIn(const ConnectionLobbyClient* client, EnumConnectionState state) {
    return client && client->mState == state;
}
} // namespace

LobbyConnections::LobbyConnections(Attempts& attempts, LobbyEvents& events)
    : mAttempts(attempts), mEvents(events) {}

void LobbyConnections::Restart() {
    for (int slot = 0; slot < 2; ++slot) {
        Drop(slot);
    }
    for (int id = 0; id < 2; ++id) {
        auto& slot = mAttempts[static_cast<std::size_t>(id)];
        // Stored in its slot before connecting, because the handlers ignore an attempt that SlotOf
        // cannot find.
        slot = std::make_unique<ConnectionLobbyClient>(id, this);
        slot->ConnectToServer();
    }
}

int LobbyConnections::SlotOf(const ConnectionLobbyClient* client) const {
    for (int slot = 0; slot < 2; ++slot) {
        if (client && mAttempts[static_cast<std::size_t>(slot)].get() == client) {
            return slot;
        }
    }
    return -1;
}

// `client` must be in a slot: with SlotOf at -1 the index would be 2, past the end of the array.
// The handlers check the slot before they call this.
ConnectionLobbyClient* LobbyConnections::Other(const ConnectionLobbyClient* client) const {
    return mAttempts[static_cast<std::size_t>(1 - SlotOf(client))].get();
}

void LobbyConnections::Drop(int slot) {
    if (slot >= 0) {
        // The move empties the slot before DisconnectInstance runs, so a disconnect event raised
        // by the drop finds no slot and is ignored.
        ConnectionLobbyClient::DisconnectInstance(
            std::move(mAttempts[static_cast<std::size_t>(slot)]));
    }
}

void LobbyConnections::Win(ConnectionLobbyClient* client) {
    // Set before the report, since a later disconnect is treated as a lost connection only in this
    // state.
    client->mState = EnumConnectionState::LogedIn;
    mEvents.OnLoginComplete(client);
}

void LobbyConnections::GiveUp(void (LobbyEvents::*outcome)()) {
    Drop(0);
    Drop(1);
    (mEvents.*outcome)();
}

void LobbyConnections::ConnectionConnect(ConnectionLobbyClient* c) {
    const int slot = SlotOf(c);
    if (slot < 0) {
        return;
    }
    if (IsIn(Other(c), EnumConnectionState::LogedIn)) {
        Drop(slot);
        return;
    }
    c->mState = EnumConnectionState::Connected;
    c->SendGetUserInfo(mEvents.StoredUser(), mEvents.StoredToken());
}

void LobbyConnections::ConnectionUserInfo(ConnectionLobbyClient* c, const QString& token) {
    const int slot = SlotOf(c);
    if (slot < 0) {
        return;
    }
    ConnectionLobbyClient* o = Other(c);
    if (IsIn(o, EnumConnectionState::LogedIn)) {
        Drop(slot);
        return;
    }
    // A server of a newer generation is only a fallback. If attempt 0 gets here while attempt 1 is
    // still connecting, it waits; it wins if 1 is refused or disconnects, and is dropped if 1 logs
    // in to the app's own generation. The token is not passed on in this branch.
    if (c->mUserInfo.mServerVersion >= NetworkableConfig::NextCriticalVersion) {
        c->mState = EnumConnectionState::BadVersionNoneCritical;
        if (IsUndecided(o)) {
            return;
        }
        Drop(1 - slot);
        Win(c);
        return;
    }
    Drop(1 - slot);
    mEvents.OnLoginToken(token);
    Win(c);
}

void LobbyConnections::ConnectionBadVersion(ConnectionLobbyClient* c) {
    const int slot = SlotOf(c);
    if (slot < 0) {
        return;
    }
    c->mState = EnumConnectionState::BadVersion;
    ConnectionLobbyClient* o = Other(c);
    if (IsIn(o, EnumConnectionState::BadVersionNoneCritical)) {
        Drop(slot);
        Win(o);
        return;
    }
    if (IsIn(o, EnumConnectionState::LogedIn)) {
        Drop(slot);
        return;
    }
    // The refused attempt stays in its slot as BadVersion, so that if the other one then
    // disconnects, the outcome is a required update and not a missing connection.
    if (IsUndecided(o)) {
        return;
    }
    GiveUp(&LobbyEvents::OnUpdateRequired);
}

void LobbyConnections::ConnectionDisconnect(ConnectionLobbyClient* c) {
    const int slot = SlotOf(c);
    if (slot < 0) {
        return;
    }
    if (c->mState == EnumConnectionState::LogedIn) {
        mEvents.OnConnectionLost();
        return;
    }
    c->mState = EnumConnectionState::Disconnected;
    ConnectionLobbyClient* o = Other(c);
    // While the other attempt is undecided, this one is just dropped. Its slot is then empty, so
    // if the other disconnects too, that call falls through to OnNoConnection.
    if (o && o->mState != EnumConnectionState::Disconnected) {
        Drop(slot);
        if (o->mState == EnumConnectionState::BadVersionNoneCritical) {
            Win(o);
        } else if (o->mState == EnumConnectionState::BadVersion) {
            GiveUp(&LobbyEvents::OnUpdateRequired);
        }
        return;
    }
    GiveUp(&LobbyEvents::OnNoConnection);
}

void LobbyConnections::OnCheckMarket(qint32 newestStamp) {
    mEvents.OnCheckMarket(newestStamp);
}

void LobbyConnections::OnServerError(int messageId) {
    mEvents.OnServerError(messageId);
}
