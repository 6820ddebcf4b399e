#pragma once
// The app's connection to the lobby: one ENet client host, its events and per-type handlers.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"
#include "transport/TransportSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QSocketNotifier;

namespace engine {

/// One lobby connection of the app. Main thread only.
///
/// Events and messages are delivered only from `Poll()`, one handler at a time, on the calling
/// thread: the frame loop calls `PollAll()` every frame, and a socket notifier calls `Poll()` as
/// soon as the socket is readable so a reply does not wait for the next frame. A packet's frames
/// are delivered in order, each to the handler of its type with a reader bounded to its payload;
/// frames of a type without handler are dropped, and so is the rest of a packet whose frame runs
/// past its end.
///
/// Handlers may register and unregister handlers, send, `Disconnect()` or `Shutdown()` this
/// client, and create or destroy other clients; they must not destroy the client that is calling
/// them (schedule that for later, as the lobby's deferred release does).
class NetworkClient {
public:
    using MessageHandler = std::function<void(protocol::Reader&)>;
    using EventHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string& why)>;

    /// `settings.timeoutMs` bounds both a connection attempt and a silent connection.
    explicit NetworkClient(transport::TransportSettings settings = {},
                           std::size_t maxConnections = 10);
    ~NetworkClient();
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;

    /// Starts connecting. Later a connected event follows, or a disconnected event when the
    /// server cannot be reached within the timeout. Returns false when the attempt could not even
    /// start (bad address, no socket); the error handler then runs at the next Poll().
    bool Connect(const std::string& host, std::uint16_t port);

    void SetConnectedHandler(EventHandler handler);
    void SetDisconnectedHandler(EventHandler handler);
    void SetErrorHandler(ErrorHandler handler);
    /// Registers (or replaces) the handler for messages of `type`.
    void RegisterHandler(protocol::EnumRpc type, MessageHandler handler);
    void UnregisterHandler(protocol::EnumRpc type);
    /// Removes every handler: the three event handlers and all message handlers.
    void UnregisterHandlers();

    bool IsConnected() const { return mConnected; }
    /// Sends the writer's finished message on the reliable channel, at once. Returns false and
    /// sends nothing while not connected or when the writer holds no finished message.
    bool Send(const protocol::Writer& writer);

    /// Asks the server to close the connection gracefully; `Send` fails from now on and the
    /// disconnected event follows once the server has answered (or the timeout passed).
    void Disconnect();
    /// Releases the host and its socket at once; the client serves nothing more afterwards.
    void Shutdown();

    /// Services the host and delivers what arrived. Re-entrant calls return at once.
    void Poll();
    /// Polls every live client: the app's network step of each frame.
    static void PollAll();

private:
    void Deliver(const ENetEvent& event);
    void DeliverFrames(std::span<const std::uint8_t> packet);
    void ReportError(std::string why);

    transport::EnetLibrary mLibrary;
    transport::TransportSettings mSettings;
    std::size_t mMaxConnections;
    transport::EnetHost mHost;
    std::unique_ptr<QSocketNotifier> mNotifier;
    ENetPeer* mPeer = nullptr;
    bool mConnected = false;
    bool mPolling = false;
    std::string mPendingError;

    // Shared so that a handler that unregisters itself is not destroyed while it runs.
    std::shared_ptr<EventHandler> mOnConnected;
    std::shared_ptr<EventHandler> mOnDisconnected;
    std::shared_ptr<ErrorHandler> mOnError;
    std::unordered_map<std::int16_t, std::shared_ptr<MessageHandler>> mHandlers;
};

} // namespace engine
