#pragma once
// Helpers for tests that talk to a real lobby server over ENet on loopback.

#include "protocol/BuildConstants.h"
#include "protocol/FrameSplitter.h"
#include "protocol/Writer.h"
#include "protocol/messages/GetUserInfo.h"
#include "server/EpochTime.h"
#include "server/LobbyServer.h"
#include "server/Stores.h"
#include "server/arena/ArenaHeroes.h"
#include "server/translations/ShippedTexts.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <streambuf>
#include <string_view>
#include <thread>
#include <vector>

namespace lobbytest {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

/// A fresh directory, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// A child process (a server under test); killed and reaped on destruction if still running.
class ChildProcess {
public:
    /// Starts `args[0]` with `args`; its stderr goes to `stderrFile` and its stdout to
    /// `stdoutFile` (both appended).
    ChildProcess(std::vector<std::string> args, const std::filesystem::path& stderrFile,
                 const std::filesystem::path& stdoutFile = "/dev/null");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return mPid > 0; }
    int Pid() const { return mPid; }
    void Signal(int signal) const;
    /// The exit status (or 128 + signal) once the process ended within `timeout`; -1 if not.
    int WaitExit(std::chrono::milliseconds timeout = 3000ms);
    /// Resident set size from /proc, in bytes; 0 when unknown.
    double RssBytes() const;

private:
    int mPid = -1;
};

/// How many times `what` stands in `text` (a log's lines, say).
std::size_t Occurrences(const std::string& text, const std::string& what);

/// Asks `ask` again (another process's answer, not a fixed wait) until it holds or `within` passed;
/// whether it held.
template <typename Ask> bool Eventually(Ask ask, std::chrono::milliseconds within = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!ask()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// A base port whose two UDP ports are free right now on 127.0.0.1.
std::uint16_t FreeBasePort();

/// Settings for test servers: short timeouts, a temporary database.
server::ServerConfig TestConfig(const std::filesystem::path& database);

/// A log sink the server thread writes to while a test reads it or waits for a line.
class SharedLog : public std::streambuf {
public:
    std::string Text() const;
    /// Whether the log holds `text` within `timeout`.
    bool WaitFor(std::string_view text, std::chrono::milliseconds timeout) const;

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* characters, std::streamsize count) override;

private:
    mutable std::mutex mMutex;
    mutable std::condition_variable mWritten;
    std::string mText;
};

/// The server core with every feature on its own thread and its own stores; stopped and joined on
/// destruction. The stores belong to the server thread while it runs; the log may be read at any
/// time.
class InProcessServer {
public:
    /// `nowSeconds` is the server's clock (wire seconds); it is called on the server thread.
    explicit InProcessServer(server::ServerConfig config,
                             std::function<std::int32_t()> nowSeconds = server::WireSecondsNow);
    ~InProcessServer();
    /// Stops the thread; afterwards `Log()` and `Stores()` are safe to use.
    void Stop();

    const server::ServerConfig& Config() const { return mConfig; }
    std::uint16_t BasePort() const { return mConfig.basePort; }
    std::string Log() const { return mLogText.Text(); }
    /// Whether the server logs `text` within `timeout`.
    bool WaitForLog(std::string_view text, std::chrono::milliseconds timeout = 2s) const {
        return mLogText.WaitFor(text, timeout);
    }
    server::Stores& Stores() { return *mStores; }

private:
    server::ServerConfig mConfig;
    SharedLog mLogText;
    std::ostream mLog{&mLogText};
    server::Logger mLogger;
    std::unique_ptr<server::Stores> mStores;
    server::ArenaHeroes mHeroes;
    std::optional<server::ShippedTexts> mTexts;
    std::unique_ptr<server::LobbyServer> mServer;
    std::thread mThread;
};

/// A received frame, copied out of its packet.
struct ReceivedFrame {
    std::int16_t type = 0;
    Bytes payload;
    protocol::Reader Reader() const { return protocol::Reader(payload); }
};

/// A blocking ENet client for tests: every wait is bounded.
class TestPeer {
public:
    /// A peer with the transport's settings (and a one-second timeout) unless others are given.
    explicit TestPeer(const transport::TransportSettings& settings = {.timeoutMs = 1000});
    /// Connects to `host`:`port`; false when not connected within two seconds, or when the
    /// attempt ended before.
    bool Connect(std::uint16_t port, const std::string& host = "127.0.0.1");
    /// Sends `packet` at once with ENet packet `flags` on `channel`. Nothing is read meanwhile: a
    /// peer that only sends never acknowledges what the server sent it.
    void SendRaw(const Bytes& packet, std::uint32_t flags = ENET_PACKET_FLAG_RELIABLE,
                 std::uint8_t channel = transport::ReliableChannel);
    void Send(const protocol::Writer& writer);
    /// The next frame from the server, or std::nullopt after `timeout`.
    std::optional<ReceivedFrame> Receive(std::chrono::milliseconds timeout = 2000ms);
    /// Every frame that has arrived by now, without waiting for more.
    std::vector<ReceivedFrame> TakeAll();
    /// Whether the server disconnected this peer within `timeout`.
    bool WaitForDisconnect(std::chrono::milliseconds timeout);
    /// Sends one request and waits for its answer.
    std::optional<ReceivedFrame> Ask(const protocol::Writer& writer);

private:
    /// Services the host until a frame or a disconnect arrives or `timeout` passes.
    void Pump(std::chrono::milliseconds timeout);

    transport::EnetLibrary mLibrary;
    transport::TransportSettings mSettings;
    transport::EnetHost mHost;
    ENetPeer* mPeer = nullptr;
    bool mConnected = false;
    bool mDisconnected = false;
    std::vector<ReceivedFrame> mInbox;
};

/// A login request as the app builds it: a first login of "device-a" with the right proof unless
/// changed.
class Login {
public:
    Login& Version(std::int32_t version) {
        mRequest.version = version;
        return *this;
    }
    Login& Device(std::string deviceId) {
        mRequest.deviceId = std::move(deviceId);
        return *this;
    }
    /// Sends this proof instead of the right one.
    Login& Proof(std::string proof) {
        mProof = std::move(proof);
        return *this;
    }
    /// A returning user's login: id, slot and token of an earlier reply.
    Login& As(std::int32_t userId, std::int32_t slot, const std::optional<std::string>& token) {
        mRequest.userId = userId;
        mRequest.slot = slot;
        mRequest.token = token.value_or("");
        return *this;
    }

    protocol::Writer Build() const;

private:
    protocol::messages::GetUserInfoRequest mRequest{.version = protocol::Version,
                                                    .deviceId = "device-a"};
    std::optional<std::string> mProof;
};

using LoginReply = protocol::messages::GetUserInfoReply;

/// Reads a frame as a whole login reply, token included and nothing after it; std::nullopt when it
/// is something else or short.
std::optional<LoginReply> ReadLoginReply(const std::optional<ReceivedFrame>& frame);

/// The code of a `BadCommand` frame; std::nullopt for any other frame.
std::optional<protocol::EnumBadCommand> BadCommandCode(const std::optional<ReceivedFrame>& frame);

/// A message with only a type.
protocol::Writer Empty(protocol::EnumRpc type);

/// The finished message of `writer` with one byte more after its last field, its length counting
/// it.
Bytes WithByteAfter(const protocol::Writer& writer);

} // namespace lobbytest
