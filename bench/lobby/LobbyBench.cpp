// Round trips and memory of korvana-lobbyd, each beside a bare ENet echo server measured in the
// same run. The echo server is this executable started again with --echo-server PORT, so both
// servers are separate processes polled the same way.
#include "LobbyTestSupport.h"
#include "bench/lobby/LoadClient.h"
#include "protocol/Writer.h"
#include "transport/EnetPacket.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <string>

namespace {

using namespace std::chrono_literals;
using bench::Bytes;
using bench::LoadClient;
using Clock = std::chrono::steady_clock;

std::atomic<bool> gStopEcho{false};

int RunEchoServer(std::uint16_t port) {
    struct sigaction action {};
    action.sa_handler = [](int) { gStopEcho.store(true); };
    sigaction(SIGTERM, &action, nullptr);
    transport::EnetLibrary library;
    std::string error;
    transport::EnetHost host =
        transport::EnetHost::Listen("127.0.0.1", port, 1100, transport::TransportSettings{}, error);
    if (!host) {
        std::fprintf(stderr, "echo server: %s\n", error.c_str());
        return 1;
    }
    while (!gStopEcho.load()) {
        pollfd socket{host.SocketDescriptor(), POLLIN, 0};
        ::poll(&socket, 1, 5);
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const transport::EnetPacket packet(event.packet);
                transport::SendReliable(event.peer, packet.Bytes());
            }
        }
        enet_host_flush(host.get());
    }
    return 0;
}

/// A korvana-lobbyd with its own temporary database, unlimited request rate and room for the
/// idle-peer benchmark.
struct Lobbyd {
    Lobbyd()
        : port(lobbytest::FreeBasePort()),
          process({KORVANA_LOBBYD_PATH, "--port", std::to_string(port), "--db",
                   (dir.path() / "lobby.sqlite").string(), "--rate-limit", "0", "--max-peers",
                   "1100"},
                  "/dev/null") {}

    lobbytest::TempDir dir;
    std::uint16_t port;
    lobbytest::ChildProcess process;
};

std::string gSelf;

struct EchoServer {
    EchoServer()
        : port(lobbytest::FreeBasePort()),
          process({gSelf, "--echo-server", std::to_string(port)}, "/dev/null") {}
    std::uint16_t port;
    lobbytest::ChildProcess process;
};

/// Both servers, started once for the round-trip benchmarks.
struct SharedServers {
    static SharedServers& Get() {
        static SharedServers servers;
        return servers;
    }
    Lobbyd lobbyd;
    EchoServer echo;
};

/// Connects, retrying while a freshly started server is not listening yet.
bool ConnectWithRetry(LoadClient& client, std::uint16_t port) {
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        if (client.ConnectAll(port, 2s)) {
            return true;
        }
    }
    return false;
}

Bytes Finished(protocol::Writer& writer) {
    writer.Finish();
    const auto message = writer.Message();
    return Bytes(message.begin(), message.end());
}

Bytes LoginRequest(const std::string& deviceId) {
    protocol::Writer writer = lobbytest::Login().Device(deviceId).Build();
    return Finished(writer);
}

std::vector<Bytes> LoginRequests(const std::string& prefix, std::size_t peers) {
    std::vector<Bytes> requests;
    for (std::size_t i = 0; i < peers; ++i) {
        requests.push_back(LoginRequest(prefix + std::to_string(i)));
    }
    return requests;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

enum class Message { CheckMarket, Login };

/// Each iteration is one wave on the echo server and one on the lobby (every peer one request and
/// its reply); the iteration time is the lobby's.
void RoundTrips(benchmark::State& state, Message message) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    SharedServers& servers = SharedServers::Get();
    LoadClient echo(peers);
    LoadClient lobby(peers);
    if (!ConnectWithRetry(echo, servers.echo.port) ||
        !ConnectWithRetry(lobby, servers.lobbyd.port)) {
        state.SkipWithError("cannot connect");
        return;
    }
    const std::vector<Bytes> logins = LoginRequests("bench-" + std::to_string(peers) + "-", peers);
    protocol::Writer checkWriter;
    checkWriter.Start(protocol::EnumRpc::CheckMarket);
    const std::vector<Bytes> requests =
        message == Message::Login ? logins : std::vector<Bytes>{Finished(checkWriter)};

    std::vector<double> ignored;
    // Logs every peer in; the first run also creates the users, so timed logins find them stored.
    if (!lobby.Wave(logins, ignored) || !echo.Wave(requests, ignored)) {
        state.SkipWithError("no reply");
        return;
    }
    std::vector<double> echoLatencies;
    std::vector<double> lobbyLatencies;
    double echoSeconds = 0;
    double lobbySeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool echoed = echo.Wave(requests, echoLatencies);
        const auto middle = Clock::now();
        const bool answered = lobby.Wave(requests, lobbyLatencies);
        const auto end = Clock::now();
        if (!echoed || !answered) {
            state.SkipWithError("no reply");
            return;
        }
        echoSeconds += std::chrono::duration<double>(middle - start).count();
        const double lobbyWave = std::chrono::duration<double>(end - middle).count();
        lobbySeconds += lobbyWave;
        state.SetIterationTime(lobbyWave);
    }
    const double lobbyRate = static_cast<double>(lobbyLatencies.size()) / lobbySeconds;
    const double echoRate = static_cast<double>(echoLatencies.size()) / echoSeconds;
    state.SetItemsProcessed(static_cast<std::int64_t>(lobbyLatencies.size()));
    state.counters["lobby_rt_per_s"] = lobbyRate;
    state.counters["echo_rt_per_s"] = echoRate;
    state.counters["ratio_to_echo"] = lobbyRate / echoRate;
    state.counters["lobby_p99_ms"] = Percentile(lobbyLatencies, 0.99) / 1000.0;
    state.counters["echo_p99_ms"] = Percentile(echoLatencies, 0.99) / 1000.0;
}
BENCHMARK_CAPTURE(RoundTrips, CheckMarket, Message::CheckMarket)
    ->ArgName("peers")
    ->Arg(1)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoundTrips, Login, Message::Login)
    ->ArgName("peers")
    ->Arg(1)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// Resident memory a fresh server gains per connected, logged-in, idle peer.
void MemoryPerIdlePeer(benchmark::State& state) {
    constexpr std::size_t Peers = 1000;
    for (auto _ : state) {
        Lobbyd lobbyd;
        LoadClient warmUp(1);
        std::vector<double> ignored;
        if (!ConnectWithRetry(warmUp, lobbyd.port) ||
            !warmUp.Wave({LoginRequest("idle-device")}, ignored)) {
            state.SkipWithError("cannot reach the server");
            return;
        }
        warmUp.Idle(200ms);
        const double before = lobbyd.process.RssBytes();

        LoadClient idle(Peers);
        if (!idle.ConnectAll(lobbyd.port, 10s) ||
            !idle.Wave({LoginRequest("idle-device")}, ignored, 10s)) {
            state.SkipWithError("cannot connect the idle peers");
            return;
        }
        idle.Idle(1s);
        const double after = lobbyd.process.RssBytes();
        state.counters["bytes_per_peer"] = (after - before) / static_cast<double>(Peers);
    }
}
BENCHMARK(MemoryPerIdlePeer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--echo-server") == 0) {
        return RunEchoServer(static_cast<std::uint16_t>(std::stoi(argv[2])));
    }
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
