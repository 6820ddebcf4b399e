/*
 * Gives tests a lobby server to talk to and the means to talk to it: a server runs either as a
 * child process or on a thread inside the test, where its log lands in memory behind a mutex. On
 * the client side, ENet events reach a test only through TestPeer::Pump, which sets the connection
 * flags and fills the inbox that Receive and TakeAll empty, so nothing arrives unless one of the
 * waiting calls is running. Requests are built as protocol writers, and replies come back as
 * copied frames that the decoding helpers turn into an empty optional when they don't fit.
 */
#include "LobbyTestSupport.h"

#include "protocol/messages/BadCommand.h"
#include "server/Features.h"
#include "server/OpenStores.h"
#include "server/Secrets.h"
#include "transport/EnetPacket.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace lobbytest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvana-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer; the real directory name is
    // in `pattern` only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    mPath = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

// `argv` points into the strings of `args`, so these must stay alive and unchanged until
// posix_spawn returns. argv[0] is used as a path, without a PATH search. A failed spawn doesn't
// throw: mPid stays -1 and Started() is false.
ChildProcess::ChildProcess(std::vector<std::string> args, const std::filesystem::path& stderrFile,
                           const std::filesystem::path& stdoutFile) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Appending lets several children started one after the other share one log file without
    // erasing what the earlier ones wrote.
    posix_spawn_file_actions_addopen(&files, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        mPid = pid;
    }
    posix_spawn_file_actions_destroy(&files);
}

ChildProcess::~ChildProcess() {
    if (mPid > 0) {
        // SIGKILL can't be caught or ignored, so the blocking waitpid that follows doesn't hang on
        // a stuck child.
        Signal(SIGKILL);
        waitpid(mPid, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) const {
    // The guard matters: kill() with -1 would signal every process the user is allowed to signal.
    if (mPid > 0) {
        kill(mPid, signal);
    }
}

// Polls without blocking, so the deadline holds. On a timeout the child keeps running and can be
// waited for again.
int ChildProcess::WaitExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (mPid > 0 && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(mPid, &status, WNOHANG) == mPid) {
            // Once reaped, the pid may be reused by the system, so it is forgotten here and later
            // Signal calls and the destructor do nothing. A child killed by SIGKILL (9) gives 128
            // + 9 = 137.
            mPid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(10ms); // waiting on another process, not on a clock
    }
    return -1;
}

double ChildProcess::RssBytes() const {
    std::ifstream status("/proc/" + std::to_string(mPid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The line gives kilobytes after a six-character label. stod skips the blanks and
            // stops at the unit, so "VmRSS: 1234 kB" becomes 1234 * 1024 = 1263616.
            return std::stod(line.substr(6)) * 1024.0;
        }
    }
    return 0;
}

std::size_t Occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    // The search resumes one character further on, not after the match, so overlapping matches
    // count: "aa" stands twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

namespace {

// Probes by binding and closes the socket at once, so the answer holds only for that moment. If no
// socket can be made, bind fails too and the port counts as taken.
bool UdpPortFree(std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return free;
}

} // namespace

std::uint16_t FreeBasePort() {
    std::mt19937 random(std::random_device{}());
    // The upper bound leaves room for base + 1 in 16 bits, and the random choice makes it unlikely
    // that tests running in parallel try the same pair.
    std::uniform_int_distribution<int> ports(20000, 60000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto base = static_cast<std::uint16_t>(ports(random));
        if (UdpPortFree(base) && UdpPortFree(static_cast<std::uint16_t>(base + 1))) {
            return base;
        }
    }
    throw std::runtime_error("no free port pair");
}

server::ServerConfig TestConfig(const std::filesystem::path& database) {
    server::ServerConfig config;
    config.basePort = FreeBasePort();
    config.databasePath = database.string();
    config.timeoutMs = 1000;
    config.maxPeers = 64;
    return config;
}

std::string SharedLog::Text() const {
    const std::lock_guard lock(mMutex);
    return mText;
}

bool SharedLog::WaitFor(std::string_view text, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mMutex);
    // The predicate is checked before the first wait and searches the whole log, so text written
    // before the call counts as well.
    return mWritten.wait_for(lock, timeout, [&] { return mText.find(text) != std::string::npos; });
}

// No put area is ever set, so single characters arrive here and go through xsputn to share its
// locking and wake-up. For eof there is nothing to write, and not_eof returns a value the stream
// doesn't take for a failure.
SharedLog::int_type SharedLog::overflow(int_type character) {
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        const char written = traits_type::to_char_type(character);
        xsputn(&written, 1);
    }
    return traits_type::not_eof(character);
}

std::streamsize SharedLog::xsputn(const char* characters, std::streamsize count) {
    {
        const std::lock_guard lock(mMutex);
        mText.append(characters, static_cast<std::size_t>(count));
    }
    // Notifying after the lock is released lets a woken waiter take the mutex straight away.
    mWritten.notify_all();
    return count;
}

InProcessServer::InProcessServer(server::ServerConfig config,
                                 std::function<std::int32_t()> nowSeconds)
    : mConfig(std::move(config)), mLogger(mLog, server::LogLevel::Debug) {
    std::string error;
    const std::optional<server::ArenaHeroes> heroes =
        server::LoadArenaHeroes(mConfig.heroesFile, error);
    // Each loading step runs only if the one before it succeeded, so `error` still holds the first
    // failure's message when it is thrown below.
    std::optional<server::ShippedTexts> texts =
        heroes ? server::ShippedTexts::Load(mConfig.textsDir, error) : std::nullopt;
    mStores = texts ? server::OpenStores(mConfig, &mLogger, error) : nullptr;
    if (!mStores || !mStores->StartBackgroundWork(error)) {
        throw std::runtime_error(error);
    }
    // Both optionals are known to be filled here: mStores is non-null only if the texts loaded,
    // which in turn needs the heroes.
    mHeroes = *heroes;
    mTexts = std::move(*texts);
    // Another process may take the ports between the check and the bind: try a few pairs.
    for (int attempt = 0;; ++attempt) {
        mServer = std::make_unique<server::LobbyServer>(mConfig, mLogger, mStores->Turns());
        server::RegisterFeatures(mServer->Handlers(), mServer->Periodic(),
                                 {mConfig, mLogger, mStores->Users(), mStores->Exchange(),
                                  mStores->Arena(), mHeroes, mStores->Reports(),
                                  mStores->Translations(), *mTexts, nowSeconds});
        // A new port pair means a new LobbyServer, so handlers, periodic work and stores are
        // connected afresh on each attempt.
        mStores->Attach(*mServer);
        if (mServer->Listen(error)) {
            break;
        }
        // Attempts count from 0, so the sixth failed Listen throws, after five changes of port.
        if (attempt == 5) {
            throw std::runtime_error(error);
        }
        // The new port goes into mConfig, so BasePort() reports the pair that was finally bound.
        mConfig.basePort = FreeBasePort();
    }
    // Started last, when everything the server uses is in place; a throw further up therefore
    // never leaves a running thread behind.
    mThread = std::thread([this] { mServer->Run(); });
}

InProcessServer::~InProcessServer() {
    Stop();
}

// May be called again, as the destructor does after an explicit Stop: the joined thread is no
// longer joinable.
void InProcessServer::Stop() {
    mServer->RequestStop();
    if (mThread.joinable()) {
        mThread.join();
    }
}

TestPeer::TestPeer(const transport::TransportSettings& settings) : mSettings(settings) {
    std::string error;
    mHost = transport::EnetHost::Client(1, mSettings, error);
    if (!mHost) {
        throw std::runtime_error(error);
    }
}

bool TestPeer::Connect(std::uint16_t port, const std::string& host) {
    std::string error;
    mPeer = mHost.Connect(host, port, mSettings, error);
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // The handshake advances only while Pump services the host. A null peer skips the loop and
    // gives false. mDisconnected is never cleared, so another connection needs a new TestPeer.
    while (mPeer != nullptr && !mConnected && !mDisconnected &&
           std::chrono::steady_clock::now() < deadline) {
        Pump(10ms);
    }
    return mConnected;
}

void TestPeer::SendRaw(const Bytes& packet, std::uint32_t flags, std::uint8_t channel) {
    transport::EnetPacket(enet_packet_create(packet.data(), packet.size(), flags))
        .Send(mPeer, channel);
    // Sending only queues the packet; without the flush it would wait for the next Pump.
    enet_host_flush(mHost.get());
}

void TestPeer::Send(const protocol::Writer& writer) {
    const auto message = writer.Message();
    SendRaw(Bytes(message.begin(), message.end()));
}

std::optional<ReceivedFrame> TestPeer::Receive(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Frames already in the inbox are handed out even after a disconnect, which otherwise ends the
    // wait early.
    while (mInbox.empty() && mConnected && std::chrono::steady_clock::now() < deadline) {
        Pump(10ms);
    }
    if (mInbox.empty()) {
        return std::nullopt;
    }
    ReceivedFrame frame = std::move(mInbox.front());
    mInbox.erase(mInbox.begin());
    return frame;
}

std::vector<ReceivedFrame> TestPeer::TakeAll() {
    Pump(0ms);
    return std::exchange(mInbox, {});
}

// Frames that arrive during the wait stay in the inbox for later. A peer that never connected
// gives true at once.
bool TestPeer::WaitForDisconnect(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (mConnected && std::chrono::steady_clock::now() < deadline) {
        Pump(10ms);
    }
    return !mConnected;
}

// Returns the oldest frame in the inbox, so unread frames from before would be taken for the
// answer; empty it with TakeAll first if there may be some.
std::optional<ReceivedFrame> TestPeer::Ask(const protocol::Writer& writer) {
    Send(writer);
    return Receive();
}

void TestPeer::Pump(std::chrono::milliseconds timeout) {
    ENetEvent event;
    // Only this first call may wait; the loop below then drains whatever else is ready with a zero
    // timeout.
    if (enet_host_service(mHost.get(), &event, static_cast<enet_uint32>(timeout.count())) <= 0) {
        return;
    }
    do {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            mConnected = true;
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            mConnected = false;
            mDisconnected = true;
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const transport::EnetPacket packet(event.packet);
            const auto bytes = packet.Bytes();
            protocol::FrameSplitter splitter(bytes);
            // Frames lie back to back: each payload starts after the previous frame's end.
            std::size_t at = 0;
            while (auto frame = splitter.Next()) {
                // Nothing has been read from the payload yet, so what remains is its full length.
                // The bytes are copied because the packet lives only until the end of this case.
                const std::size_t length = frame->payload.Remaining();
                const auto payload = bytes.subspan(at + protocol::FrameHeaderSize, length);
                mInbox.push_back({frame->type, Bytes(payload.begin(), payload.end())});
                at += protocol::FrameHeaderSize + length;
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    } while (enet_host_service(mHost.get(), &event, 0) > 0);
}

// Works on a copy, and computes the proof only now, so it matches the final device id whatever
// order the setters were called in. The salt is the ServerConfig default, which TestConfig leaves
// unchanged.
protocol::Writer Login::Build() const {
    protocol::messages::GetUserInfoRequest request = mRequest;
    request.deviceProof = mProof.value_or(
        server::DeviceProof(server::ServerConfig().deviceProofSalt, request.deviceId));
    protocol::Writer writer;
    request.Write(writer);
    return writer;
}

std::optional<LoginReply> ReadLoginReply(const std::optional<ReceivedFrame>& frame) {
    if (!frame || frame->type != static_cast<std::int16_t>(LoginReply::Type)) {
        return std::nullopt;
    }
    protocol::Reader in = frame->Reader();
    std::optional<LoginReply> reply = LoginReply::Read(in);
    // Bytes left over after the last field make the reply invalid, so a test notices a reply
    // longer than expected.
    if (!reply || !reply->token || in.Remaining() != 0) {
        return std::nullopt;
    }
    return reply;
}

std::optional<protocol::EnumBadCommand> BadCommandCode(const std::optional<ReceivedFrame>& frame) {
    if (!frame || frame->type != static_cast<std::int16_t>(protocol::messages::BadCommand::Type)) {
        return std::nullopt;
    }
    // Unlike ReadLoginReply, this doesn't check for bytes after the message.
    protocol::Reader in = frame->Reader();
    const auto message = protocol::messages::BadCommand::Read(in);
    if (!message) {
        return std::nullopt;
    }
    return message->code;
}

protocol::Writer Empty(protocol::EnumRpc type) {
    protocol::Writer writer;
    writer.Start(type);
    writer.Finish();
    return writer;
}

Bytes WithByteAfter(const protocol::Writer& writer) {
    Bytes frame(writer.Message().begin(), writer.Message().end());
    frame.push_back(0x01);
    // The length field counts the payload without the header and is stored low byte first: a
    // payload grown from 299 to 300 bytes (0x012C) gives 0x2C, then 0x01. `writer` must already be
    // finished.
    const auto length = static_cast<std::uint16_t>(frame.size() - protocol::FrameHeaderSize);
    frame[0] = static_cast<std::uint8_t>(length & 0xFF);
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    return frame;
}

} // namespace lobbytest
