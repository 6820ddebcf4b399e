#pragma once
// The headless app with its lobby pointed at test servers on loopback, and the loop that steps it
// in real time while those servers run: sockets need real time, while the app's own delays (the
// deferred release, the exchange poll) run on the manual clock and are stepped instead.
#include "CaseName.h"
#include "HeadlessApp.h"
#include "lobby/NetworkableConfig.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class ConnectionLobbyClient;
class GuiPageOkCancel;
class Korvana;
class QWidget;

namespace lobbytest {

using namespace std::chrono_literals;

/// A base port whose port and the next one are both free on 127.0.0.1 right now.
std::uint16_t FreeBasePort();

using table_cases::PrintTo;

class LobbyAppTest : public testing::Test {
protected:
    /// The attempts' connect and silence limit: short, so an unreachable server fails fast.
    static constexpr int kTimeoutMs = 1000;
    static constexpr const char* kSalt = "lobby-test-salt-24-chars";
    static constexpr const char* kStoreUrl = "market://details?id=test.korvana";
    static constexpr const char* kDeviceId = "test-device-0001";

    LobbyAppTest();
    ~LobbyAppTest() override;

    /// Boots the app with its lobby at 127.0.0.1:`basePort` (and the next port).
    void Boot(std::uint16_t basePort, const HeadlessAppOptions& options = {});
    HeadlessApp& App() const { return *mApp; }
    Korvana& Controller() const;

    /// Something the wait loop services every round (a scripted server).
    void AddPump(std::function<void()> pump) { mPumps.push_back(std::move(pump)); }
    /// Steps frames (once the app is booted), Qt events and the pumps until `done` holds. At the
    /// deadline the test fails with "timed out waiting for `what`" and the result is false.
    bool WaitUntil(const std::function<bool()>& done, const std::string& what,
                   std::chrono::milliseconds limit = 5s);
    /// Waits until an attempt has logged in and become the app's lobby connection.
    bool WaitForLogin();

    /// The attempt in slot `id` (0 or 1), nullptr when the slot is empty.
    static ConnectionLobbyClient* Attempt(int id);
    static bool AttemptIs(int id, EnumConnectionState state);

    /// The busy overlay is up with words entry `textId`.
    bool OverlayShows(int textId) const;
    bool OverlayShown() const;
    GuiPageOkCancel& Dialog() const;
    /// The message box is the current page and shows words entry `messageId`.
    bool DialogShows(int messageId) const;
    bool DialogOpen() const;
    /// A label or button shows words entry `textId`.
    static bool ShowsText(const QWidget* widget, int textId);
    static void Click(QWidget* button);

private:
    void Step();

    std::vector<std::function<void()>> mPumps;
    std::unique_ptr<HeadlessApp> mApp;
};

} // namespace lobbytest
