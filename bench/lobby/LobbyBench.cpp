// Round trips and memory of korvana-lobbyd, each beside a bare ENet echo server measured in the
// same run (BenchServers.h).
#include "LobbyTestSupport.h"
#include "bench/lobby/BenchServers.h"
#include "bench/lobby/LoadClient.h"
#include "bench/lobby/LoadRun.h"
#include "protocol/Writer.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/TeamsLike.h"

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

constexpr int ArenaEnemies = 10000;
constexpr int CountersPerEnemy = 3;

/// Votes on three counters of each of 10,000 enemy lineups, stored by 20 users before the server
/// that answers from them starts; false when the database could not be written.
bool SeedArena(const std::filesystem::path& database) {
    std::string error;
    const auto stores = server::SqliteStores::Open(database.string(), error);
    if (!stores) {
        return false;
    }
    std::vector<std::int32_t> users;
    for (int i = 0; i < 20; ++i) {
        const auto user = stores->Users().CreateUser("arena-seed-" + std::to_string(i), "t", 0);
        if (!user) {
            return false;
        }
        users.push_back(user->userId);
    }
    for (int enemy = 0; enemy < ArenaEnemies; ++enemy) {
        for (int counter = 1; counter <= CountersPerEnemy; ++counter) {
            const auto voter = users[static_cast<std::size_t>((enemy + counter) % 20)];
            if (!stores->Arena().RecordVote(
                    voter, bench::ArenaLineup(enemy), bench::ArenaLineup(enemy + counter),
                    counter == 3 ? server::Vote::Dislike : server::Vote::Like)) {
                return false;
            }
        }
    }
    return true;
}

/// A korvana-lobbyd like UnlimitedLobbyd on a database seeded with SeedArena; the database
/// option given last wins over the one Lobbyd gives.
struct ArenaLobbyd {
    static ArenaLobbyd& Get() {
        static ArenaLobbyd servers;
        return servers;
    }
    lobbytest::TempDir directory;
    std::filesystem::path database = directory.path() / "arena.sqlite";
    bool seeded = SeedArena(database);
    Lobbyd lobbyd{{"--rate-limit", "0", "--max-peers", "1100", "--db", database.string()}};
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

template <typename Message> Bytes Written(const Message& message) {
    protocol::Writer writer;
    message.Write(writer);
    const auto frame = writer.Message();
    return Bytes(frame.begin(), frame.end());
}

enum class Message { CheckMarket, Login, ColliseumTeams, TeamsLike };

/// What each wave sends: wave k sends round k modulo the number of rounds, one request per peer
/// (or one for all).
std::vector<std::vector<Bytes>> Rounds(Message message, const std::vector<Bytes>& logins) {
    using protocol::messages::ColliseumTeamsRequest;
    using protocol::messages::TeamsLike;
    const Bytes checkMarket = Written(protocol::messages::CheckMarketRequest{});
    std::vector<std::vector<Bytes>> rounds;
    switch (message) {
    case Message::CheckMarket:
        return {{checkMarket}};
    case Message::Login:
        return {logins};
    case Message::ColliseumTeams:
        // Each peer asks about enemies of its own, spread over all of them.
        for (int round = 0; round < 8; ++round) {
            rounds.emplace_back();
            for (std::size_t peer = 0; peer < logins.size(); ++peer) {
                const int enemy = static_cast<int>(peer) * 47 + round * 1201;
                rounds.back().push_back(
                    Written(ColliseumTeamsRequest{bench::ArenaLineup(enemy % ArenaEnemies), true}));
            }
        }
        return rounds;
    case Message::TeamsLike:
        // A vote, then the poll in the same packet, whose answer comes once the vote is
        // committed. Likes and dislikes alternate, so every vote moves and is written.
        for (const bool isLike : {true, false}) {
            rounds.emplace_back();
            for (std::size_t peer = 0; peer < logins.size(); ++peer) {
                const int enemy = static_cast<int>(peer) * 47;
                Bytes packet = Written(TeamsLike{bench::ArenaLineup(enemy),
                                                 bench::ArenaLineup(enemy + 1), false, isLike});
                packet.insert(packet.end(), checkMarket.begin(), checkMarket.end());
                rounds.back().push_back(std::move(packet));
            }
        }
        return rounds;
    }
    return rounds;
}

/// Each iteration is one wave on the echo server and one on the lobby (every peer one request and
/// its reply); the iteration time is the lobby's. The arena's requests go to a lobby whose
/// database holds 10,000 enemy lineups.
void RoundTrips(benchmark::State& state, Message message) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    SharedServers& servers = SharedServers::Get();
    const bool arena = message == Message::ColliseumTeams || message == Message::TeamsLike;
    if (arena && !ArenaLobbyd::Get().seeded) {
        state.SkipWithError("cannot seed the arena");
        return;
    }
    Lobbyd& lobbyd = arena ? ArenaLobbyd::Get().lobbyd : servers.lobbyd;
    LoadClient echo(peers);
    LoadClient lobby(peers);
    if (!ConnectWithRetry(echo, servers.echo.Port()) || !ConnectWithRetry(lobby, lobbyd.Port())) {
        state.SkipWithError("cannot connect");
        return;
    }
    const std::vector<Bytes> logins = LoginRequests("bench-" + std::to_string(peers) + "-", peers);
    const std::vector<std::vector<Bytes>> rounds = Rounds(message, logins);

    std::vector<double> ignored;
    // Logs every peer in; the first run also creates the users, so timed logins find them stored.
    if (!lobby.Wave(logins, ignored) || !echo.Wave(rounds[0], ignored)) {
        state.SkipWithError("no reply");
        return;
    }
    std::size_t wave = 0;
    std::vector<double> echoLatencies;
    std::vector<double> lobbyLatencies;
    double echoSeconds = 0;
    double lobbySeconds = 0;
    for (auto _ : state) {
        const std::vector<Bytes>& requests = rounds[wave++ % rounds.size()];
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
BENCHMARK_CAPTURE(RoundTrips, ColliseumTeams, Message::ColliseumTeams)
    ->ArgName("peers")
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoundTrips, TeamsLike, Message::TeamsLike)
    ->ArgName("peers")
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
