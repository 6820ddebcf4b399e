/*
 * Plays the server's side of the lobby connection and builds the frames that tests send and
 * expect. Poll drains the ENet events, numbers the connections, copies incoming frames into
 * mReceived and answers logins; Send and DisconnectNewest act on the connection Poll saw last.
 * Nothing is received between polls, so a test has to keep Poll running while it waits. The free
 * functions below write single frames, which Concat can join into one packet.
 */
#include "ScriptedLobby.h"

#include "protocol/FrameSplitter.h"
#include "protocol/messages/BadCommand.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/GetUserInfo.h"
#include "transport/EnetPacket.h"

namespace lobbytest {

namespace {

Bytes FrameOf(const protocol::Writer& writer) {
    const auto frame = writer.Message();
    return Bytes(frame.begin(), frame.end());
}

} // namespace

std::unique_ptr<ScriptedLobby> ScriptedLobby::Listen(std::uint16_t port) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<ScriptedLobby> lobby(new ScriptedLobby());
    std::string error;
    lobby->mHost = transport::EnetHost::Listen("127.0.0.1", port, 8, {}, error);
    return lobby->mHost ? std::move(lobby) : nullptr;
}

void ScriptedLobby::Poll() {
    ENetEvent event;
    // A timeout of 0 keeps this from blocking; the loop ends once no event is pending.
    while (enet_host_service(mHost.get(), &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // The connection's number is kept in the peer itself, 0 for the first, so that a later
            // receive event can tell which connection sent it. ENet reuses peers, hence it is set
            // on each connect.
            event.peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(mConnections));
            ++mConnections;
            mNewest = event.peer;
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            ++mDisconnections;
            // The drop of an older connection must not take away the newest one that Send uses.
            if (event.peer == mNewest) {
                mNewest = nullptr;
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const transport::EnetPacket packet(event.packet);
            const auto bytes = packet.Bytes();
            const int connection =
                static_cast<int>(reinterpret_cast<std::intptr_t>(event.peer->data));
            protocol::FrameSplitter splitter(bytes);
            // The offset follows the splitter through the packet to find the raw bytes of each
            // payload. With a first payload of 8 bytes, the second one starts at 2 *
            // FrameHeaderSize + 8.
            std::size_t offset = 0;
            while (auto frame = splitter.Next()) {
                offset += protocol::FrameHeaderSize;
                const std::size_t length = frame->payload.Remaining();
                const auto payload = bytes.subspan(offset, length);
                offset += length;
                // Copied, because `payload` is only a view into the packet, which ends with this
                // case.
                mReceived.push_back(
                    {connection, frame->type, Bytes(payload.begin(), payload.end())});
                if (frame->type == static_cast<std::int16_t>(protocol::EnumRpc::GetUserInfo) &&
                    !mLoginAnswer.empty()) {
                    // The answer goes to the peer that asked, which need not be mNewest.
                    transport::SendReliable(event.peer, mLoginAnswer);
                }
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    enet_host_flush(mHost.get());
}

bool ScriptedLobby::Send(const Bytes& frames) {
    if (mNewest == nullptr || !transport::SendReliable(mNewest, frames)) {
        return false;
    }
    // Without the flush the packet would stay queued until the host is next serviced.
    enet_host_flush(mHost.get());
    return true;
}

void ScriptedLobby::DisconnectNewest() {
    if (mNewest != nullptr) {
        // This only starts the disconnect. mNewest and the counter change when Poll sees the
        // disconnect event.
        enet_peer_disconnect(mNewest, 0);
        enet_host_flush(mHost.get());
    }
}

std::vector<ReceivedFrame> ScriptedLobby::Logins() const {
    std::vector<ReceivedFrame> logins;
    for (const ReceivedFrame& frame : mReceived) {
        if (frame.type == static_cast<std::int16_t>(protocol::EnumRpc::GetUserInfo)) {
            logins.push_back(frame);
        }
    }
    return logins;
}

Bytes Message(protocol::EnumRpc type, const std::function<void(protocol::Writer&)>& fields) {
    protocol::Writer writer;
    writer.Start(type);
    // Calling an empty std::function would throw, so a message without fields skips it.
    if (fields) {
        fields(writer);
    }
    writer.Finish();
    return FrameOf(writer);
}

Bytes Concat(std::initializer_list<Bytes> frames) {
    Bytes packet;
    for (const Bytes& frame : frames) {
        packet.insert(packet.end(), frame.begin(), frame.end());
    }
    return packet;
}

Bytes LoginReply(const LoginReplyFields& fields) {
    return Frame(protocol::messages::GetUserInfoReply{.userId = fields.userId,
                                                      .slot = fields.slot,
                                                      .sessionHash = fields.sessionHash,
                                                      .newestExchangeStamp = fields.newestStamp,
                                                      .serverVersion = fields.serverVersion,
                                                      .token = fields.token});
}

Bytes LoginReplyOfVersion(std::int32_t serverVersion) {
    LoginReplyFields fields;
    fields.serverVersion = serverVersion;
    return LoginReply(fields);
}

Bytes BadCommand(std::int32_t code) {
    return Frame(protocol::messages::BadCommand{static_cast<protocol::EnumBadCommand>(code)});
}

Bytes CheckMarketReply(std::int32_t newestStamp) {
    return Frame(protocol::messages::CheckMarketReply{newestStamp});
}

} // namespace lobbytest
