#pragma once
// A lobby server played by the test: an ENet host on 127.0.0.1 that records every frame the app
// sends and answers login requests the way the test tells it to. It only acts when polled (the
// test's wait loop does that), so the test decides the order in which two servers answer.
#include "protocol/BuildConstants.h"
#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobbytest {

using Bytes = std::vector<std::uint8_t>;

/// One frame the server received, copied out of its packet.
struct ReceivedFrame {
    /// Which connection sent it: 0 for the server's first connection, 1 for the next, and so on.
    int connection = 0;
    std::int16_t type = 0;
    Bytes payload;
    protocol::Reader Reader() const { return protocol::Reader(payload); }
};

class ScriptedLobby {
public:
    /// A server on 127.0.0.1:`port`; nullptr when the port cannot be bound.
    static std::unique_ptr<ScriptedLobby> Listen(std::uint16_t port);

    /// Frames sent back (as one packet) the moment a login request arrives; empty: the request is
    /// held and the test answers later with Send.
    void AnswerLogins(Bytes frames) { mLoginAnswer = std::move(frames); }

    /// Services the host: accepts connections, records frames, answers logins.
    void Poll();
    /// Sends `frames` as one packet to the newest connection; false when there is none.
    bool Send(const Bytes& frames);
    /// Closes the newest connection from the server's side, as a server going away does.
    void DisconnectNewest();

    const std::vector<ReceivedFrame>& Received() const { return mReceived; }
    /// The login requests received so far, in order.
    std::vector<ReceivedFrame> Logins() const;
    int Connections() const { return mConnections; }
    int Disconnections() const { return mDisconnections; }

private:
    ScriptedLobby() = default;

    transport::EnetLibrary mLibrary;
    transport::EnetHost mHost;
    ENetPeer* mNewest = nullptr;
    int mConnections = 0;
    int mDisconnections = 0;
    Bytes mLoginAnswer;
    std::vector<ReceivedFrame> mReceived;
};

/// The whole frame of a message struct of the protocol.
template <typename Message> Bytes Frame(const Message& message) {
    protocol::Writer writer;
    message.Write(writer);
    const auto frame = writer.Message();
    return Bytes(frame.begin(), frame.end());
}
/// A whole frame of `type` whose fields `fields` writes.
Bytes Message(protocol::EnumRpc type, const std::function<void(protocol::Writer&)>& fields = {});
/// Several frames back to back, to go out as one packet.
Bytes Concat(std::initializer_list<Bytes> frames);

/// The fields of a login reply, with the values a server of the app's generation would send.
struct LoginReplyFields {
    std::int32_t userId = 7;
    std::int32_t slot = 3;
    std::string sessionHash = "session-7";
    std::int32_t newestStamp = 1000;
    std::int32_t serverVersion = protocol::Version;
    /// The trailing login token; std::nullopt: the reply ends before it, as an older server's.
    std::optional<std::string> token = "token-7";
};
Bytes LoginReply(const LoginReplyFields& fields = {});
/// A login reply that differs from the default only in the server's version.
Bytes LoginReplyOfVersion(std::int32_t serverVersion);
/// A `BadCommand` carrying `code`.
Bytes BadCommand(std::int32_t code);
/// The exchange poll's answer.
Bytes CheckMarketReply(std::int32_t newestStamp);

} // namespace lobbytest
