/*
 * Boots the app against up to two scripted servers on neighbouring ports and waits for what they
 * see. BootAgainst has to come first, as it creates the servers and adds the pump that polls them
 * during the waits.
 */
#include "ScriptedLobbyTest.h"

#include <stdexcept>

namespace lobbytest {

void ScriptedLobbyTest::BootAgainst(bool serveBasePort, bool serveNextPort) {
    const std::array<bool, 2> serve{serveBasePort, serveNextPort};
    // Another process may take a free port before the server binds it: try a few pairs.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::uint16_t base = FreeBasePort();
        bool bound = true;
        for (std::size_t id = 0; id < 2; ++id) {
            mServers[id] =
                serve[id] ? ScriptedLobby::Listen(static_cast<std::uint16_t>(base + id)) : nullptr;
            // A port that is not meant to be served counts as bound: with {true, false} only
            // server 0 has to succeed.
            bound = bound && (mServers[id] != nullptr || !serve[id]);
        }
        if (bound) {
            // Added only once the ports are bound, so failed attempts leave no pump behind, and
            // before Boot.
            AddPump([this] {
                for (const auto& server : mServers) {
                    if (server) {
                        server->Poll();
                    }
                }
            });
            Boot(base);
            return;
        }
    }
    throw std::runtime_error("cannot bind the scripted lobby servers");
}

bool ScriptedLobbyTest::WaitForLogins(int id, std::size_t count) {
    return WaitUntil([this, id, count] { return Server(id).Logins().size() >= count; },
                     "login request " + std::to_string(count) + " on server " + std::to_string(id));
}

bool ScriptedLobbyTest::WaitForDrop(int id) {
    return WaitUntil([this, id] { return Server(id).Disconnections() == 1; },
                     "the drop of attempt " + std::to_string(id));
}

} // namespace lobbytest
