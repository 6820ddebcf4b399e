#include "lobby/ConnectionLobbyClient.h"

#include "engine/Platform.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketNews.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"
#include "shell/Korvana.h"

using protocol::EnumBadCommand;
using protocol::EnumRpc;

namespace {
constexpr qint64 kReleaseDelayMs = 500;

std::string Utf8(const QString& text) {
    return text.toStdString();
}
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

/// Words-table message shown for a server error code.
int ServerErrorMessage(qint32 code) {
    switch (static_cast<EnumBadCommand>(code)) {
    case EnumBadCommand::BadData:
        return 83;
    case EnumBadCommand::ServerIsBusy:
        return 84;
    default:
        return 82;
    }
}
} // namespace

namespace {
transport::TransportSettings ConnectionConfig() {
    transport::TransportSettings settings;
    settings.timeoutMs = static_cast<std::uint32_t>(BuildSettings::Current().mLobbyTimeoutMs);
    return settings;
}
} // namespace

ConnectionLobbyClient::ConnectionLobbyClient(qint32 id)
    : mId(id), mTransport(std::make_unique<engine::NetworkClient>(
                   ConnectionConfig(), NetworkableConfig::MaxConnections)) {
    RegisterHandlers();
}

ConnectionLobbyClient::~ConnectionLobbyClient() = default;

void ConnectionLobbyClient::RegisterHandlers() {
    mTransport->SetConnectedHandler([this] { OnConnectLobby(); });
    mTransport->SetDisconnectedHandler([this] { OnDisconnectLobby(); });
    mTransport->SetErrorHandler([this](const std::string&) { OnDisconnectLobby(); });
    mTransport->RegisterHandler(EnumRpc::GetUserInfo,
                                [this](protocol::Reader& reader) { GetUserInfo(reader); });
    mTransport->RegisterHandler(EnumRpc::BadCommand,
                                [this](protocol::Reader& reader) { BadCommand(reader); });
    mTransport->RegisterHandler(EnumRpc::CheckMarket,
                                [this](protocol::Reader& reader) { CheckMarket(reader); });
}

void ConnectionLobbyClient::UnregisterHandlers() {
    mTransport->UnregisterHandlers();
}

bool ConnectionLobbyClient::IsTransportConnected() const {
    return mTransport->IsConnected();
}

void ConnectionLobbyClient::ConnectToServer() {
    mState = EnumConnectionState::Connection;
    const BuildSettings& settings = BuildSettings::Current();
    mTransport->Connect(Utf8(settings.mLobbyServerHost),
                        static_cast<std::uint16_t>(settings.mLobbyBasePort + mId));
}

bool ConnectionLobbyClient::SendWriter(const protocol::Writer& writer) {
    if (!mTransport->IsConnected()) {
        return false;
    }
    return mTransport->Send(writer);
}

void ConnectionLobbyClient::SendGetUserInfo() {
    const QString device = engine::DeviceId();
    const QString proof =
        GameManager::GetMd5Hash(BuildSettings::Current().mDeviceProofSalt + device);
    mWriter.Start(EnumRpc::GetUserInfo);
    mWriter.WriteInt32(NetworkableConfig::Version);
    mWriter.WriteString(Utf8(device));
    mWriter.WriteString(Utf8(proof));
    mWriter.WriteInt32(Korvana::sUserInfo.mUserId);
    if (Korvana::sUserInfo.mUserId >= 0) {
        mWriter.WriteInt32(Korvana::sUserInfo.mIdInArray);
        mWriter.WriteString(Utf8(Korvana::sSessionHash));
    }
    if (mWriter.Finish()) {
        SendWriter(mWriter);
    }
}

void ConnectionLobbyClient::SendCheckMarket() {
    mWriter.Start(EnumRpc::CheckMarket);
    if (mWriter.Finish()) {
        SendWriter(mWriter);
    }
}

void ConnectionLobbyClient::OnConnectLobby() {
    Korvana::Instance->ConnectionConnect(this);
}

void ConnectionLobbyClient::OnDisconnectLobby() {
    UnregisterHandlers();
    Korvana::Instance->ConnectionDisconnect(this);
}

void ConnectionLobbyClient::GetUserInfo(protocol::Reader& reader) {
    UserInfoClient info;
    const auto userId = reader.ReadInt32();
    const auto slot = reader.ReadInt32();
    const auto session = reader.ReadString();
    const bool skipped = reader.ReadInt32() && reader.ReadInt32() && reader.ReadString();
    const auto marketTime = reader.ReadInt32();
    const auto version = reader.ReadInt32();
    if (!userId || !slot || !session || !skipped || !marketTime || !version) {
        return;
    }
    info.mUserId = *userId;
    info.mIdInArray = *slot;
    info.mSessionHash = FromUtf8(*session);
    info.mLastMarketUpdateTime = *marketTime;
    info.mServerVersion = *version;
    mUserInfo = info;
    // The login token is optional: an older server ends the reply before it.
    const QString token = FromUtf8(reader.ReadString().value_or(std::string()));
    Korvana::Instance->ConnectionUserInfo(this, token);
}

void ConnectionLobbyClient::BadCommand(protocol::Reader& reader) {
    const qint32 code =
        reader.ReadInt32().value_or(static_cast<qint32>(EnumBadCommand::InnerError));
    if (code == static_cast<qint32>(EnumBadCommand::BadVersion)) {
        Korvana::Instance->ConnectionBadVersion(this);
        return;
    }
    if (code == static_cast<qint32>(EnumBadCommand::BadVersionNonCritical)) {
        return;
    }
    GuiPageOkCancel::Instance->Select(GuiWindow::Instance->mCurPage, ServerErrorMessage(code), true,
                                      nullptr, 41, false, false, nullptr, 0, 9);
}

void ConnectionLobbyClient::CheckMarket(protocol::Reader& reader) {
    if (const auto stamp = reader.ReadInt32()) {
        MarketNews::OnCheckMarket(*stamp);
    }
}

void ConnectionLobbyClient::DisconnectInstance(std::unique_ptr<ConnectionLobbyClient> client) {
    if (!client) {
        return;
    }
    qint64 releaseAt = GameManager::sMilliseconds;
    if (client->IsTransportConnected()) {
        client->mState = EnumConnectionState::Disconnected;
        client->UnregisterHandlers();
        client->mTransport->Disconnect();
        releaseAt += kReleaseDelayMs;
    }
    // Even an attempt whose transport already closed is released from the frame step, not here:
    // this may run inside one of its own handlers.
    sDisconnected.push_back({std::move(client), releaseAt});
}

bool ConnectionLobbyClient::Update() {
    const qint64 now = GameManager::sMilliseconds;
    std::erase_if(sDisconnected, [now](PendingRelease& pending) {
        if (pending.mTime > now) {
            return false;
        }
        pending.mClient->mTransport->Shutdown();
        return true;
    });
    return sDisconnected.empty();
}
