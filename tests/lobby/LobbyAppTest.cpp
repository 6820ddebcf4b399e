#include "LobbyAppTest.h"

#include "controller/Korvana.h"
#include "engine/Widgets.h"
#include "gui/GuiLoadingPanel.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketNews.h"
#include "localisation/LocalizeManager.h"
#include "shell/BuildSettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace lobbytest {

namespace {

/// A UDP socket bound to 127.0.0.1:`port` (0: a port the kernel picks); closed on destruction.
class BoundUdpSocket {
public:
    // A failed socket() leaves -1, in which case bind is skipped and mBound stays false.
    explicit BoundUdpSocket(std::uint16_t port) : mFd(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mBound =
            mFd >= 0 && bind(mFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundUdpSocket() {
        if (mFd >= 0) {
            close(mFd);
        }
    }
    // A copy would close the same descriptor twice.
    BoundUdpSocket(const BoundUdpSocket&) = delete;
    BoundUdpSocket& operator=(const BoundUdpSocket&) = delete;

    /// The bound port; 0 when binding failed.
    std::uint16_t Port() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (!mBound || getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return 0;
        }
        return ntohs(address.sin_port);
    }

private:
    int mFd;
    bool mBound = false;
};

} // namespace

// The first socket stays open while its neighbour is tried. Port 65535 is ruled out because adding
// one would wrap to 0, which asks the kernel for any port and would look like a success. Both
// sockets are closed again on return, so that the caller can bind the pair.
std::uint16_t FreeBasePort() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const BoundUdpSocket first(0);
        const std::uint16_t base = first.Port();
        if (base != 0 && base < 65535 && BoundUdpSocket(base + 1).Port() != 0) {
            return base;
        }
    }
    throw std::runtime_error("no two neighbouring free UDP ports on 127.0.0.1");
}

LobbyAppTest::LobbyAppTest() {
    BuildSettings& settings = BuildSettings::Current();
    settings.mLobbyServerHost = QStringLiteral("127.0.0.1");
    settings.mLobbyTimeoutMs = kTimeoutMs;
    settings.mDeviceProofSalt = QString::fromLatin1(kSalt);
    settings.mStoreUrl = QString::fromLatin1(kStoreUrl);
    // These are statics and outlive the app, so news from an earlier test in the same process
    // would otherwise carry over.
    MarketNews::sHasNews = false;
    MarketNews::sNewestStamp = -1;
}

LobbyAppTest::~LobbyAppTest() {
    // The app goes first, so it never runs with the restored defaults.
    mApp.reset();
    BuildSettings::Current() = BuildSettings::Defaults();
}

void LobbyAppTest::Boot(std::uint16_t basePort, const HeadlessAppOptions& options) {
    // The old app must be gone before the new one is built; assigning alone would construct the
    // second while the first still lives. The port is set in between because the new app is to
    // start with it.
    mApp.reset();
    BuildSettings::Current().mLobbyBasePort = basePort;
    mApp = std::make_unique<HeadlessApp>(options);
}

Korvana& LobbyAppTest::Controller() const {
    return mApp->Controller();
}

void LobbyAppTest::Step() {
    for (const auto& pump : mPumps) {
        pump();
    }
    // A fixture may wait on its servers before it boots the app.
    if (mApp) {
        mApp->Frame();
    }
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(2ms); // the servers are real sockets: they need real time
}

bool LobbyAppTest::WaitUntil(const std::function<bool()>& done, const std::string& what,
                             std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds succeeds without a step,
    // and the last step still counts even if it ran past the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "timed out waiting for " << what;
            return false;
        }
        Step();
    }
    return true;
}

bool LobbyAppTest::WaitForLogin() {
    return WaitUntil([] { return Korvana::sLobbyConnection != nullptr; }, "the login");
}

// Null while the slot for that attempt is empty, so AttemptIs checks for it before reading the
// state.
ConnectionLobbyClient* LobbyAppTest::Attempt(int id) {
    return Korvana::sLobbyConnections[static_cast<std::size_t>(id)].get();
}

bool LobbyAppTest::AttemptIs(int id, EnumConnectionState state) {
    return Attempt(id) != nullptr && Attempt(id)->mState == state;
}

bool LobbyAppTest::OverlayShown() const {
    return Controller().mLoadingPanel->IsShown();
}

bool LobbyAppTest::OverlayShows(int textId) const {
    return OverlayShown() && ShowsText(Controller().mLoadingPanel->mText, textId);
}

GuiPageOkCancel& LobbyAppTest::Dialog() const {
    return *GuiPageOkCancel::Need();
}

bool LobbyAppTest::DialogOpen() const {
    return mApp->Window().mCurPage == GuiPageOkCancel::Need();
}

bool LobbyAppTest::DialogShows(int messageId) const {
    return DialogOpen() && ShowsText(Dialog().mMessage, messageId);
}

// Compares with the text in the app's current language, so callers pass ids and not wording.
bool LobbyAppTest::ShowsText(const QWidget* widget, int textId) {
    return engine::WidgetText(widget) == LocalizeManager::GetText(textId);
}

void LobbyAppTest::Click(QWidget* button) {
    auto* clickable = qobject_cast<QAbstractButton*>(button);
    ASSERT_NE(clickable, nullptr);
    clickable->click();
}

} // namespace lobbytest
