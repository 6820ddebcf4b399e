// Round trips and memory of korvana-lobbyd, each beside a bare ENet echo server measured in the
// same run (BenchServers.h): the poll, the login, the arena, the buyer's walk over the exchange
// and listings.
#include "ExchangePeer.h"
#include "LobbyTestSupport.h"
#include "bench/lobby/BenchServers.h"
#include "bench/lobby/LoadClient.h"
#include "bench/lobby/LoadRun.h"
#include "bench/lobby/Scenario.h"
#include "protocol/Writer.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"
#include "protocol/messages/TeamsLike.h"
#include "protocol/messages/Translate.h"
#include "server/SqliteStores.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <string>
#include <thread>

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
    const auto stores = server::SqliteStores::Open(database.string(), 0, error);
    if (!stores) {
        return false;
    }
    std::vector<std::int32_t> users;
    for (int i = 0; i < 20; ++i) {
        const auto user = stores->Users().CreateUser("arena-seed-" + std::to_string(i), "t", 0);
        if (!user || !*user) {
            return false;
        }
        users.push_back((*user)->userId);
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
/// its reply), wave k sending round k modulo the number of rounds; the iteration time is the
/// lobby's. Both clients are connected and their peers logged in.
void MeasureWaves(benchmark::State& state, LoadClient& echo, LoadClient& lobby,
                  const std::vector<std::vector<Bytes>>& rounds) {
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

/// The poll, the login and the arena's requests, wave against wave (MeasureWaves). The arena's
/// requests go to a lobby whose database holds 10,000 enemy lineups.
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
    MeasureWaves(state, echo, lobby, rounds);
}
/// Every round-trip benchmark runs with one peer (the round trip alone) and with 200 (a server
/// kept busy), timed by the waves it measures.
void AtOneAndTwoHundredPeers(benchmark::internal::Benchmark* run) {
    run->ArgName("peers")->Arg(1)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(RoundTrips, CheckMarket, Message::CheckMarket)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(RoundTrips, Login, Message::Login)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(RoundTrips, ColliseumTeams, Message::ColliseumTeams)
    ->ArgName("peers")
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RoundTrips, TeamsLike, Message::TeamsLike)->Apply(AtOneAndTwoHundredPeers);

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

/// An offer as a seller would list it: a text, two equipment sets and the three planner codes.
protocol::messages::MarketOffer TypicalOffer() {
    protocol::messages::MarketOffer offer = lobbytest::OfferToList(
        "Castle with a full guild and a maxed academy, all resources kept; ask for the details.");
    offer.mPrice = 250;
    offer.mMight = 48'000'000;
    offer.mFood = 120'000'000;
    offer.mArmyT4Infantry = 350'000;
    offer.mEquipment = "0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF|"
                       "0B@5....0:11@5....0:0C@5....0:FF:FF:FF";
    offer.mHeroes = "1a:4:1,2b:3:0,07:4:1,11:2:1,0c:4:0";
    offer.mFams = "03:2,05:4,0a:1";
    offer.mAcademy = "0:3,1:5,2:5,3:1,7:9,12:4,13:4,20:2";
    return offer;
}

/// A korvana-lobbyd for the exchange's benchmarks: no rate limit, and sellers may list without a
/// limit.
struct ExchangeLobbyd : Lobbyd {
    ExchangeLobbyd()
        : Lobbyd(
              {"--rate-limit", "0", "--max-peers", "1100", "--max-offers-per-seller", "1000000"}) {}
};

/// Lists at least `count` typical offers through `sellers`, every one of them a logged-in user, a
/// wave at a time; false when a listing is not answered.
bool ListOffers(LoadClient& sellers, std::size_t count) {
    const std::vector<Bytes> listing{
        Written(protocol::messages::MarketItemAddRequest{.offer = TypicalOffer()})};
    std::vector<double> ignored;
    for (std::size_t listed = 0; listed < count; listed += sellers.PeerCount()) {
        if (!sellers.Wave(listing, ignored)) {
            return false;
        }
    }
    return true;
}

/// Connects both clients, logs the lobby's peers in as users named `prefix`0... and warms the
/// echo server up with the same requests; false, with the benchmark skipped, when that fails.
bool ConnectAndLogIn(benchmark::State& state, LoadClient& echo, std::uint16_t echoPort,
                     LoadClient& lobby, std::uint16_t lobbyPort, const std::string& prefix) {
    if (!ConnectWithRetry(echo, echoPort) || !ConnectWithRetry(lobby, lobbyPort)) {
        state.SkipWithError("cannot connect");
        return false;
    }
    std::vector<double> ignored;
    const std::vector<Bytes> logins = LoginRequests(prefix, lobby.PeerCount());
    if (!lobby.Wave(logins, ignored) || !echo.Wave(logins, ignored)) {
        state.SkipWithError("no login reply");
        return false;
    }
    return true;
}

/// The exchange the walks run over: 10,000 offers listed once, and the walk over them from the
/// head as the buyer page asks for it (the head, then each offer's info form and successor).
struct WalkServers {
    static constexpr std::size_t Offers = 10000;
    static WalkServers& Get() {
        static WalkServers servers;
        return servers;
    }
    WalkServers() {
        LoadClient sellers(100);
        std::vector<double> ignored;
        ready = ConnectWithRetry(sellers, lobbyd.Port()) &&
                sellers.Wave(LoginRequests("walk-seller-", 100), ignored) &&
                ListOffers(sellers, Offers) && FollowTheWalk();
    }
    /// Walks the list once with the server's answers; true when it held every offer.
    bool FollowTheWalk() {
        using namespace protocol::messages;
        lobbytest::ExchangePeer buyer(lobbyd.Port(), "walk-buyer");
        const auto head = buyer.Ask<MarketItemFirstReply>(MarketItemFirstRequest{}).reply;
        if (!head || head->slot < 0) {
            return false;
        }
        walk.push_back({Written(MarketItemFirstRequest{})});
        std::int32_t slot = head->slot;
        std::int32_t uniqueId = head->uniqueId;
        while (slot >= 0) {
            walk.push_back({Written(MarketItemInfoRequest{slot, uniqueId})});
            walk.push_back({Written(MarketItemNextRequest{slot, uniqueId})});
            const auto next = buyer.Ask<MarketItemNextReply>(MarketItemNextRequest{slot, uniqueId});
            if (!next.reply) {
                return false;
            }
            slot = next.reply->nextSlot;
            uniqueId = next.reply->nextUniqueId;
        }
        return walk.size() == 1 + 2 * Offers;
    }

    ExchangeLobbyd lobbyd;
    EchoServer echo;
    bool ready = false;
    /// The requests of the walk in order, each the one request of a wave.
    std::vector<std::vector<Bytes>> walk;
};

/// Every peer walks the 10,000 offers, a request per wave, beside the echo server sending the same
/// request back.
void BuyerWalk(benchmark::State& state) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    WalkServers& servers = WalkServers::Get();
    if (!servers.ready) {
        state.SkipWithError("the exchange was not listed");
        return;
    }
    LoadClient echo(peers);
    LoadClient lobby(peers);
    if (ConnectAndLogIn(state, echo, servers.echo.Port(), lobby, servers.lobbyd.Port(),
                        "walker-" + std::to_string(peers) + "-")) {
        MeasureWaves(state, echo, lobby, servers.walk);
    }
}
BENCHMARK(BuyerWalk)->ArgName("peers")->Arg(1)->Arg(200)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

/// Inserts per second of a bare loop on SQLite with the server's settings (WAL, synchronous=NORMAL,
/// a prepared statement, SQLite's own checkpoints), each row of a typical listing's size committed
/// alone: what one write per commit costs without the server around it. Measured once a run.
double BareInsertsPerSecond() {
    static const double rate = [] {
        lobbytest::TempDir directory;
        sqlite3* db = nullptr;
        if (sqlite3_open((directory.path() / "bare.sqlite").c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE rows (id INTEGER PRIMARY KEY, seller INTEGER, text TEXT)",
                         nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return 0.0;
        }
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO rows (seller, text) VALUES (?1, ?2)", -1, &insert,
                           nullptr);
        const std::string text(480, 'x');
        constexpr int Rows = 20000;
        const auto start = Clock::now();
        for (int row = 0; row < Rows; ++row) {
            sqlite3_bind_int(insert, 1, row % 200);
            sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), nullptr);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        sqlite3_finalize(insert);
        sqlite3_close(db);
        return Rows / seconds;
    }();
    return rate;
}

/// A korvana-lobbyd whose limits the write benchmarks do not meet: the mixed script's.
struct WritesLobbyd : Lobbyd {
    static std::vector<std::string> Options() {
        std::vector<std::string> options{"--rate-limit", "0", "--max-peers", "1100"};
        const auto& mixed = bench::MixedScriptServerOptions();
        options.insert(options.end(), mixed.begin(), mixed.end());
        return options;
    }
    WritesLobbyd() : Lobbyd(Options()) {}
};

enum class Write { Listing, Change, Bump, Delete, Report, Translation };

/// The address of each peer's listing in each of `waves` waves, listed before the benchmark.
std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> ListPerPeer(LoadClient& sellers,
                                                                            std::size_t waves) {
    using protocol::messages::MarketItemAddReply;
    const Bytes listing =
        Written(protocol::messages::MarketItemAddRequest{.offer = TypicalOffer()});
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> listed(waves);
    for (auto& wave : listed) {
        wave.assign(sellers.PeerCount(), {-1, -1});
        for (std::size_t peer = 0; peer < sellers.PeerCount(); ++peer) {
            sellers.Send(peer, listing);
        }
        sellers.Flush();
        std::size_t answered = 0;
        const auto deadline = Clock::now() + 10s;
        while (answered < sellers.PeerCount() && Clock::now() < deadline) {
            sellers.Service(10, [&](const LoadClient::Event& event) {
                protocol::FrameSplitter frames(event.packet);
                if (auto frame = frames.Next();
                    frame && event.kind == LoadClient::Event::Kind::Received) {
                    if (const auto reply = MarketItemAddReply::Read(frame->payload)) {
                        wave[event.peer] = {reply->slot, reply->uniqueId};
                        ++answered;
                    }
                }
            });
        }
    }
    return listed;
}

/// The waves of `write`: the requests of every peer in each (MeasureWaves), on `lobby`'s peers,
/// which are logged in; changes and bumps go to each peer's own offer, deletions to its offer of
/// that wave, listed beforehand.
std::vector<std::vector<Bytes>> WriteRounds(Write write, LoadClient& lobby, std::size_t waves) {
    using namespace protocol::messages;
    switch (write) {
    case Write::Listing:
        return {{Written(MarketItemAddRequest{.offer = TypicalOffer()})}};
    case Write::Report:
        return {{Written(FixRequest{15, -1, 10, "Lina's might is 300, not 30"})}};
    case Write::Translation:
        return {{Written(TranslateRequest{30, 0, 9, "перевод"})}};
    case Write::Change:
    case Write::Bump:
    case Write::Delete:
        break;
    }
    const auto listed = ListPerPeer(lobby, write == Write::Delete ? waves : 1);
    std::vector<std::vector<Bytes>> rounds;
    for (const auto& wave : listed) {
        rounds.emplace_back();
        for (const auto& [slot, uniqueId] : wave) {
            MarketOffer changed = TypicalOffer();
            changed.mUniqueId = uniqueId;
            changed.mPrice = 300;
            rounds.back().push_back(
                write == Write::Change
                    ? Written(MarketItemAddRequest{.slot = slot, .offer = changed})
                : write == Write::Bump ? Written(MarketItemSellerUpRequest{slot, uniqueId})
                                       : Written(MarketItemSellerDeleteRequest{slot, uniqueId}));
        }
    }
    return rounds;
}

/// Waves of one kind of write, each committed before its answer, beside the echo server, with
/// the rate also against the bare SQLite loop.
void Writes(benchmark::State& state, Write write) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    WritesLobbyd lobbyd;
    EchoServer echo;
    LoadClient echoClient(peers);
    LoadClient lobby(peers);
    if (!ConnectAndLogIn(state, echoClient, echo.Port(), lobby, lobbyd.Port(), "writer-")) {
        return;
    }
    MeasureWaves(state, echoClient, lobby,
                 WriteRounds(write, lobby, static_cast<std::size_t>(state.max_iterations)));
    state.counters["bare_sqlite_per_s"] = BareInsertsPerSecond();
    state.counters["ratio_to_bare"] =
        state.counters["lobby_rt_per_s"] / state.counters["bare_sqlite_per_s"];
}
/// Each wave of deletions deletes an offer listed for it: a fixed number of waves.
constexpr int DeleteWaves1 = 3000;
constexpr int DeleteWaves200 = 60;
BENCHMARK_CAPTURE(Writes, Listing, Write::Listing)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(Writes, Change, Write::Change)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(Writes, Bump, Write::Bump)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(Writes, Delete, Write::Delete)
    ->ArgName("peers")
    ->Arg(1)
    ->Iterations(DeleteWaves1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Writes, Delete, Write::Delete)
    ->ArgName("peers")
    ->Arg(200)
    ->Iterations(DeleteWaves200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Writes, Report, Write::Report)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(Writes, Translation, Write::Translation)->Apply(AtOneAndTwoHundredPeers);

/// Resident memory a fresh server gains for 10,000 typical offers (the in-memory index and
/// SQLite's page cache).
void MemoryPerOffers(benchmark::State& state) {
    constexpr std::size_t Offers = 10000;
    for (auto _ : state) {
        ExchangeLobbyd lobbyd;
        LoadClient sellers(100);
        std::vector<double> ignored;
        if (!ConnectWithRetry(sellers, lobbyd.Port()) ||
            !sellers.Wave(LoginRequests("memory-seller-", 100), ignored) ||
            !ListOffers(sellers, sellers.PeerCount())) {
            state.SkipWithError("cannot reach the server");
            return;
        }
        sellers.Idle(200ms);
        const double before = lobbyd.RssBytes();
        if (!ListOffers(sellers, Offers)) {
            state.SkipWithError("a listing was not answered");
            return;
        }
        sellers.Idle(200ms);
        const double after = lobbyd.RssBytes();
        state.counters["bytes_per_offer"] = (after - before) / static_cast<double>(Offers);
        state.counters["MiB_per_10000_offers"] = (after - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(MemoryPerOffers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Resident memory of a server whose database holds 100,000 offers with every text and code at
/// its longest (the exchange's limit, 3.4 GB of texts), written before it starts, once a buyer
/// has walked the head of the list and viewed an offer. Beside it the same server on an empty
/// database.
void MemoryWith100000LargestOffers(benchmark::State& state) {
    constexpr int Offers = 100000;
    for (auto _ : state) {
        lobbytest::TempDir directory;
        const std::filesystem::path database = directory.path() / "offers.sqlite";
        {
            std::string error;
            const auto stores = server::SqliteStores::Open(database.string(), 0, error);
            const auto seller =
                stores
                    ? stores->Users().CreateUser("seller", "t", 0)
                    : server::StoreResult<std::optional<server::UserRecord>>(server::StoreError{});
            if (!seller || !*seller) {
                state.SkipWithError("cannot seed the database");
                return;
            }
            protocol::messages::MarketOffer offer = bench::LargestOffer();
            offer.mUserId = (*seller)->userId;
            for (int i = 0; i < Offers; ++i) {
                if (!stores->Exchange().List(offer, i)) {
                    state.SkipWithError("cannot list an offer");
                    return;
                }
            }
        }
        const auto residentWith = [&](std::vector<std::string> options) {
            options.insert(options.end(), {"--rate-limit", "0"});
            Lobbyd lobbyd(std::move(options));
            LoadClient buyer(1);
            std::vector<double> ignored;
            if (!ConnectWithRetry(buyer, lobbyd.Port()) ||
                !buyer.Wave(LoginRequests("memory-buyer-", 1), ignored) ||
                !buyer.Wave({Written(protocol::messages::MarketItemFirstRequest{})}, ignored) ||
                !buyer.Wave({Written(protocol::messages::MarketItemRequest{0, 0})}, ignored)) {
                return -1.0;
            }
            buyer.Idle(200ms);
            return lobbyd.RssBytes();
        };
        const double empty = residentWith({});
        const double full = residentWith({"--db", database.string()});
        if (empty < 0 || full < 0) {
            state.SkipWithError("cannot reach the server");
            return;
        }
        state.counters["MiB_with_100000_offers"] = full / (1024.0 * 1024.0);
        state.counters["MiB_empty"] = empty / (1024.0 * 1024.0);
        state.counters["db_MiB"] =
            static_cast<double>(std::filesystem::file_size(database)) / (1024.0 * 1024.0);
    }
}
BENCHMARK(MemoryWith100000LargestOffers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The cluster of the PostgreSQL benchmarks: started by the first of them, stopped at exit.
bench::PgCluster& Cluster() {
    static bench::PgCluster cluster;
    return cluster;
}

/// A fresh database of the cluster for one benchmark; empty, with the benchmark skipped, when
/// there is none.
std::string NewPgDatabase(benchmark::State& state) {
    std::string error;
    std::string database = Cluster().NewDatabase(error);
    if (database.empty()) {
        state.SkipWithError(("no PostgreSQL database: " + error).c_str());
    }
    return database;
}

/// A korvana-lobbyd on `database` as WritesLobbyd is on SQLite; the database given last wins.
std::unique_ptr<Lobbyd> PgLobbyd(const std::string& database) {
    std::vector<std::string> options = WritesLobbyd::Options();
    options.insert(options.end(), {"--max-offers-per-seller", "1000000", "--db", database});
    return std::make_unique<Lobbyd>(std::move(options));
}

/// Inserts per second of a bare libpq loop on `database`: a prepared statement, a row of a typical
/// listing's size each, each committed alone with synchronous_commit on, as the lobby commits;
/// 0 when the database refused.
double BareLibpqInsertsPerSecond(const std::string& database) {
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(database.c_str()),
                                                                  &PQfinish);
    const auto ran = [&](PGresult* result) {
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        return ok;
    };
    if (PQstatus(connection.get()) != CONNECTION_OK ||
        !ran(PQexec(
            connection.get(),
            "SET synchronous_commit = on;"
            "CREATE TABLE bare_rows (id bigserial PRIMARY KEY, seller integer, text text)")) ||
        !ran(PQprepare(connection.get(), "insert",
                       "INSERT INTO bare_rows (seller, text) VALUES ($1, $2)", 2, nullptr))) {
        return 0.0;
    }
    const std::string text(480, 'x');
    constexpr int Rows = 10000;
    const auto start = Clock::now();
    for (int row = 0; row < Rows; ++row) {
        const std::string seller = std::to_string(row % 200);
        const char* values[] = {seller.c_str(), text.c_str()};
        if (!ran(PQexecPrepared(connection.get(), "insert", 2, values, nullptr, nullptr, 0))) {
            return 0.0;
        }
    }
    return Rows / std::chrono::duration<double>(Clock::now() - start).count();
}

enum class PgWrite { Listing, Vote };

/// Listings or votes (each with the poll behind it, as in RoundTrips/TeamsLike) through one
/// korvana-lobbyd on PostgreSQL, wave against wave beside the echo server, and against a bare
/// libpq insert loop on a database of the same cluster.
void PgWrites(benchmark::State& state, PgWrite write) {
    const auto peers = static_cast<std::size_t>(state.range(0));
    const std::string database = NewPgDatabase(state);
    if (database.empty()) {
        return;
    }
    const auto lobbyd = PgLobbyd(database);
    EchoServer echo;
    LoadClient echoClient(peers);
    LoadClient lobby(peers);
    if (!ConnectAndLogIn(state, echoClient, echo.Port(), lobby, lobbyd->Port(), "pg-writer-")) {
        return;
    }
    MeasureWaves(state, echoClient, lobby,
                 write == PgWrite::Listing
                     ? WriteRounds(Write::Listing, lobby, 1)
                     : Rounds(Message::TeamsLike, LoginRequests("pg-writer-", peers)));
    const std::string bareDatabase = NewPgDatabase(state);
    state.counters["bare_libpq_per_s"] = BareLibpqInsertsPerSecond(bareDatabase);
    state.counters["ratio_to_bare"] =
        state.counters["lobby_rt_per_s"] / state.counters["bare_libpq_per_s"];
}
BENCHMARK_CAPTURE(PgWrites, Listing, PgWrite::Listing)->Apply(AtOneAndTwoHundredPeers);
BENCHMARK_CAPTURE(PgWrites, Vote, PgWrite::Vote)->Apply(AtOneAndTwoHundredPeers);

/// Waves of `rounds` from every client at once, each on a thread of its own and its own lobby
/// process, for `duration`: the requests answered per second by all together, and false in
/// `answered` when a wave lost a reply.
double SpreadWaves(std::vector<std::unique_ptr<LoadClient>>& clients,
                   const std::vector<std::vector<Bytes>>& rounds, std::chrono::seconds duration,
                   std::vector<double>& latencies, bool& answered) {
    std::vector<std::vector<double>> perClient(clients.size());
    std::vector<char> complete(clients.size(), 1);
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto end = start + duration;
    for (std::size_t at = 0; at < clients.size(); ++at) {
        threads.emplace_back([&, at] {
            for (std::size_t wave = 0; Clock::now() < end && complete[at]; ++wave) {
                complete[at] = clients[at]->Wave(rounds[wave % rounds.size()], perClient[at]);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    answered = std::all_of(complete.begin(), complete.end(), [](char ok) { return ok != 0; });
    for (const auto& some : perClient) {
        latencies.insert(latencies.end(), some.begin(), some.end());
    }
    return static_cast<double>(latencies.size()) / seconds;
}

enum class PgLoad { Reads, Writes };

/// 200 peers spread evenly over N korvana-lobbyd processes on one PostgreSQL database, each
/// process driven by a client thread of its own for 5 s: reads (the head of the exchange and an
/// offer's whole view, whose texts come from the database) or listings.
void PgProcesses(benchmark::State& state, PgLoad load) {
    using namespace protocol::messages;
    constexpr std::size_t Peers = 200;
    const auto processes = static_cast<std::size_t>(state.range(0));
    const std::string database = NewPgDatabase(state);
    if (database.empty()) {
        return;
    }
    std::vector<std::unique_ptr<Lobbyd>> lobbies;
    std::vector<std::unique_ptr<LoadClient>> clients;
    for (std::size_t at = 0; at < processes; ++at) {
        lobbies.push_back(PgLobbyd(database));
        clients.push_back(std::make_unique<LoadClient>(Peers / processes));
        std::vector<double> ignored;
        if (!ConnectWithRetry(*clients.back(), lobbies.back()->Port()) ||
            !clients.back()->Wave(
                LoginRequests("pg-" + std::to_string(at) + "-", Peers / processes), ignored)) {
            state.SkipWithError("cannot reach a lobby process");
            return;
        }
    }
    lobbytest::ExchangePeer seller(lobbies[0]->Port(), "pg-seller");
    const auto listed = seller.List(TypicalOffer()).reply;
    if (!listed) {
        state.SkipWithError("cannot list the offer the readers view");
        return;
    }
    const std::vector<std::vector<Bytes>> rounds =
        load == PgLoad::Reads
            ? std::vector<std::vector<Bytes>>{{Written(MarketItemFirstRequest{})},
                                              {Written(MarketItemRequest{listed->slot,
                                                                         listed->uniqueId})}}
            : std::vector<std::vector<Bytes>>{
                  {Written(MarketItemAddRequest{.offer = TypicalOffer()})}};
    for (auto _ : state) {
        std::vector<double> latencies;
        bool answered = true;
        const double rate = SpreadWaves(clients, rounds, 5s, latencies, answered);
        if (!answered) {
            state.SkipWithError("a reply was missing");
            return;
        }
        state.counters["requests_per_s"] = rate;
        state.counters["p99_ms"] = bench::Percentile(latencies, 0.99) / 1000.0;
    }
}
BENCHMARK_CAPTURE(PgProcesses, Reads, PgLoad::Reads)
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PgProcesses, Writes, PgLoad::Writes)
    ->ArgName("processes")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// How long an offer listed on one process takes to reach a buyer on another: from the listing's
/// request until the buyer's MarketItemFirst, asked again and again from the listing's answer on,
/// names it, for 500 offers one after another.
void PgNotificationDelay(benchmark::State& state) {
    using namespace protocol::messages;
    constexpr int Offers = 500;
    const std::string database = NewPgDatabase(state);
    if (database.empty()) {
        return;
    }
    const auto sellerLobby = PgLobbyd(database);
    const auto buyerLobby = PgLobbyd(database);
    lobbytest::ExchangePeer seller(sellerLobby->Port(), "delay-seller");
    lobbytest::ExchangePeer buyer(buyerLobby->Port(), "delay-buyer");
    if (!seller.Ready() || !buyer.Ready()) {
        state.SkipWithError("cannot reach the lobby processes");
        return;
    }
    for (auto _ : state) {
        std::vector<double> delays;
        std::vector<double> listings;
        for (int offer = 0; offer < Offers; ++offer) {
            const auto start = Clock::now();
            const auto listed = seller.List(TypicalOffer()).reply;
            if (!listed) {
                state.SkipWithError("a listing was refused");
                return;
            }
            listings.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            const auto deadline = Clock::now() + 5s;
            bool seen = false;
            while (!seen && Clock::now() < deadline) {
                const auto head = buyer.Ask<MarketItemFirstReply>(MarketItemFirstRequest{}).reply;
                seen = head && head->uniqueId == listed->uniqueId;
            }
            if (!seen) {
                state.SkipWithError("an offer did not reach the other process within 5 s");
                return;
            }
            delays.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.counters["delay_p50_ms"] = bench::Percentile(delays, 0.5) * 1000.0;
        state.counters["delay_p99_ms"] = bench::Percentile(delays, 0.99) * 1000.0;
        state.counters["listing_p50_ms"] = bench::Percentile(listings, 0.5) * 1000.0;
    }
}
BENCHMARK(PgNotificationDelay)->Iterations(1)->Unit(benchmark::kMillisecond);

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
