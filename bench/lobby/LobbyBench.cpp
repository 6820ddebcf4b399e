// Round trips and memory of korvana-lobbyd, each beside a bare ENet echo server measured in the
// same run (BenchServers.h).
#include "LobbyTestSupport.h"
#include "bench/lobby/BenchServers.h"
#include "bench/lobby/LoadClient.h"
#include "bench/lobby/LoadRun.h"
#include "protocol/Writer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace std::chrono_literals;
using bench::Bytes;
using bench::EchoServer;
using bench::LoadClient;
using bench::Lobbyd;
using Clock = std::chrono::steady_clock;

/// A korvana-lobbyd with unlimited request rate and room for the idle-peer benchmark.
struct UnlimitedLobbyd : Lobbyd {
    UnlimitedLobbyd() : Lobbyd({"--rate-limit", "0", "--max-peers", "1100"}) {}
};

/// Both servers, started once for the round-trip benchmarks.
struct SharedServers {
    static SharedServers& Get() {
        static SharedServers servers;
        return servers;
    }
    UnlimitedLobbyd lobbyd;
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

enum class Message { CheckMarket, Login };

/// Each iteration is one wave on the echo server and one on the lobby (every peer one request and
/// its reply); the iteration time is the lobby's.
void RoundTrips(benchmark::State& state, Message message) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    SharedServers& servers = SharedServers::Get();
    LoadClient echo(peers);
    LoadClient lobby(peers);
    if (!ConnectWithRetry(echo, servers.echo.Port()) ||
        !ConnectWithRetry(lobby, servers.lobbyd.Port())) {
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
    state.counters["lobby_p99_ms"] = bench::Percentile(lobbyLatencies, 0.99) / 1000.0;
    state.counters["echo_p99_ms"] = bench::Percentile(echoLatencies, 0.99) / 1000.0;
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
        UnlimitedLobbyd lobbyd;
        LoadClient warmUp(1);
        std::vector<double> ignored;
        if (!ConnectWithRetry(warmUp, lobbyd.Port()) ||
            !warmUp.Wave({LoginRequest("idle-device")}, ignored)) {
            state.SkipWithError("cannot reach the server");
            return;
        }
        warmUp.Idle(200ms);
        const double before = lobbyd.RssBytes();

        LoadClient idle(Peers);
        if (!idle.ConnectAll(lobbyd.Port(), 10s) ||
            !idle.Wave({LoginRequest("idle-device")}, ignored, 10s)) {
            state.SkipWithError("cannot connect the idle peers");
            return;
        }
        idle.Idle(1s);
        const double after = lobbyd.RssBytes();
        state.counters["bytes_per_peer"] = (after - before) / static_cast<double>(Peers);
    }
}
BENCHMARK(MemoryPerIdlePeer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> echoExit = bench::EchoServerMain(argc, argv)) {
        return *echoExit;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
