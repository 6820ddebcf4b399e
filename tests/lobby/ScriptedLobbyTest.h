#pragma once
// The app against one scripted server per lobby port (or none, for a port that stays silent).
#include "LobbyAppTest.h"
#include "ScriptedLobby.h"

#include <array>

namespace lobbytest {

class ScriptedLobbyTest : public LobbyAppTest {
protected:
    /// Starts a scripted server on each port whose flag is set (the others have no host at all)
    /// and boots the app against them. The servers hold login requests until told otherwise.
    void BootAgainst(bool serveBasePort, bool serveNextPort);
    /// The scripted server on base port + `id`.
    ScriptedLobby& Server(int id) const { return *mServers[static_cast<std::size_t>(id)]; }
    /// Waits until server `id` has received `count` login requests.
    bool WaitForLogins(int id, std::size_t count);
    /// Waits until the attempt on server `id` has been dropped (a dropped attempt that was
    /// connected disconnects at once).
    bool WaitForDrop(int id);

private:
    std::array<std::unique_ptr<ScriptedLobby>, 2> mServers;
};

} // namespace lobbytest
