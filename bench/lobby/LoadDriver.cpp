// korvana_lobby_load: korvana-lobbyd of this build under many apps at once, beside a bare ENet echo
// server measured in the same run. Each mode prints its figures and checks what must hold; the
// exit code is 0 when everything held, 1 when something did not, 2 for a bad command line.
//
//   korvana_lobby_load mixed [--peers 1000] [--seconds 30] [--rate 10] [--threads 4]
//   korvana_lobby_load mixed-pg [--processes 4] [the options of mixed]
//   korvana_lobby_load churn [--connections 20000] [--batch 100] [--threads 4]
//   korvana_lobby_load flood [--peers 200] [--seconds 10] [--rate 10] [--flood-rate 5000]
//                            [--unsequenced]
//   korvana_lobby_load smoke
//
// mixed: every app logs in, then runs the mixed script (Scenario.h) at --rate requests per second
// for --seconds; then the server is stopped with SIGTERM, started again on its database, and every
// acknowledged user must be found again. mixed-pg: the same against several processes on one
// PostgreSQL database of a throwaway cluster. churn: apps connect, log in and leave, --connections
// times; the server's sessions and memory must come back to where they were. flood: the script
// runs quiet, then again while one more app sends --flood-rate requests per second; the others'
// p99 must stay within twice the quiet one. smoke: all three, small and short.
#include "bench/lobby/BenchServers.h"
#include "bench/lobby/LoadRun.h"
#include "protocol/messages/CheckMarket.h"
#include "transport/TransportSettings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace {

using namespace bench;
using namespace std::chrono_literals;

struct Options {
    std::size_t peers = 0;
    double seconds = 0;
    double rate = 10;
    std::size_t threads = 4;
    std::uint64_t connections = 20000;
    std::size_t batch = 100;
    double floodRate = 5000;
    bool unsequenced = false;
    /// Lobby processes on one PostgreSQL database (mixed-pg).
    std::size_t processes = 4;
    /// Whether the flood's p99 ratio is judged; a smoke run on a busy machine leaves it out.
    bool judgeTiming = true;
};

/// A whole-second or fractional duration.
std::chrono::milliseconds Duration(double seconds) {
    return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

double MiB(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// Prints a check and returns whether it held.
bool Expect(bool holds, const std::string& what) {
    std::printf("  %s %s\n", holds ? "ok  " : "FAIL", what.c_str());
    return holds;
}

void PrintHeader() {
    std::printf("  %-16s %12s %8s %8s %8s %8s %11s %12s\n", "server", "requests/s", "p50 ms",
                "p99 ms", "p999 ms", "errors", "unanswered", "disconnects");
}

void PrintRow(const char* server, const LoadFigures& figures) {
    std::printf("  %-16s %12.0f %8.2f %8.2f %8.2f %8llu %11llu %12llu\n", server,
                figures.RequestsPerSecond(), figures.PercentileMs(0.5), figures.PercentileMs(0.99),
                figures.PercentileMs(0.999), static_cast<unsigned long long>(figures.ErrorCount()),
                static_cast<unsigned long long>(figures.unanswered),
                static_cast<unsigned long long>(figures.disconnects));
    for (const auto& [what, times] : figures.errors) {
        std::printf("    %llu x %s\n", static_cast<unsigned long long>(times), what.c_str());
    }
}

/// Whether a load ran whole: every app started and nothing went wrong.
bool Clean(const LoadFigures& figures) {
    return figures.started && figures.ErrorCount() == 0 && figures.unanswered == 0 &&
           figures.disconnects == 0;
}

/// The socket buffer the transport asks for against what the kernel grants.
void PrintSocketBuffers() {
    LoadClient probe(1);
    long kernelMax = 0;
    std::ifstream("/proc/sys/net/core/rmem_max") >> kernelMax;
    const int wanted = transport::TransportSettings{}.socketBufferBytes;
    std::printf("socket buffers: %d KiB asked, %d KiB granted (net.core.rmem_max %ld KiB)%s\n",
                wanted / 1024, probe.ReceiveBufferBytes() / 1024, kernelMax / 1024,
                probe.ReceiveBufferBytes() < wanted
                    ? "; raise net.core.rmem_max and wmem_max for a thousand peers"
                    : "");
}

/// The most the server's write-ahead log may grow to under a load: its bound of 10,000 frames of
/// 4 KiB pages, with room for the turns committed while a checkpoint catches up.
constexpr double MaxWalBytes = 64.0 * 1024 * 1024;

bool Mixed(const Options& options) {
    const LoadOptions load{.duration = Duration(options.seconds),
                           .requestsPerSecond = options.rate,
                           .threads = options.threads};
    std::printf("mixed: %zu apps x %.0f s at %.0f requests/s each, %zu client threads\n",
                options.peers, options.seconds, options.rate, options.threads);
    PrintSocketBuffers();
    EchoServer echo;
    Lobbyd lobbyd(MixedScriptServerOptions());
    if (!lobbyd.WaitListening(5s)) {
        return Expect(false, "korvana-lobbyd starts");
    }
    std::vector<AppState> echoApps = Apps("echo-", options.peers);
    LoadOptions echoLoad = load;
    echoLoad.echoed = true;
    const LoadFigures echoed = RunLoad(echo.Port(), echoApps, MixedScript(), echoLoad);

    std::vector<AppState> apps = Apps("load-", options.peers);
    double rssLoggedIn = 0;
    LoadOptions lobbyLoad = load;
    lobbyLoad.onLoggedIn = [&] { rssLoggedIn = lobbyd.RssBytes(); };
    const LoadFigures figures = RunLoad(lobbyd.Port(), apps, MixedScript(), lobbyLoad);
    const double rssAfter = lobbyd.RssBytes();
    const double walBytes = lobbyd.WalBytes();
    const long sessions = lobbyd.WaitForSessions(0, 10s);

    PrintHeader();
    PrintRow("echo", echoed);
    PrintRow("korvana-lobbyd", figures);
    std::printf("  korvana-lobbyd RSS: %.1f MiB with every app logged in, %.1f MiB after the run "
                "(%+.1f MiB); lobby/echo requests: %.2f\n",
                MiB(rssLoggedIn), MiB(rssAfter), MiB(rssAfter - rssLoggedIn),
                figures.RequestsPerSecond() / std::max(1.0, echoed.RequestsPerSecond()));

    bool held = Expect(Clean(echoed), "the echo server answered every request");
    held &= Expect(Clean(figures), "korvana-lobbyd answered every request rightly");
    // The log starts over after each checkpoint that caught up: it stays near 10,000 frames.
    held &=
        Expect(walBytes < MaxWalBytes, "write-ahead log at most " + Fixed(MiB(walBytes), 1) +
                                           " MiB (bound " + Fixed(MiB(MaxWalBytes), 0) + " MiB)");
    held &= Expect(sessions == 0,
                   "no session left once the apps left (" + std::to_string(sessions) + ")");
    const auto stopping = Clock::now();
    const int exitCode = lobbyd.Stop(3s);
    const double stopSeconds = std::chrono::duration<double>(Clock::now() - stopping).count();
    held &= Expect(exitCode == 0, "SIGTERM: exit code " + std::to_string(exitCode) + " after " +
                                      Fixed(stopSeconds, 3) + " s");
    lobbyd.Restart();
    if (!lobbyd.WaitListening(5s)) {
        return Expect(false, "korvana-lobbyd starts again on its database");
    }
    std::size_t acknowledged = 0;
    for (const AppState& app : apps) {
        acknowledged += app.login ? 1 : 0;
    }
    const std::uint64_t lost = LostUsers(lobbyd.Port(), apps, options.threads);
    held &= Expect(lost == 0, "lost writes after a restart: " + std::to_string(lost) + " of " +
                                  std::to_string(acknowledged) + " acknowledged users");
    std::size_t listed = 0;
    for (const AppState& app : apps) {
        listed += app.offers.size();
    }
    const std::uint64_t lostOffers = LostOffers(lobbyd.Port(), apps);
    held &= Expect(lostOffers == 0, "lost listings after a restart: " + std::to_string(lostOffers) +
                                        " of " + std::to_string(listed) + " acknowledged offers");
    return held;
}

/// The mixed script against `processes` lobby processes on one database of a throwaway PostgreSQL
/// cluster, the apps' client threads spread over them, beside the echo server; then every process
/// is stopped with SIGTERM, one is started again, and every acknowledged user and listing must be
/// found through it.
bool MixedOnPostgres(const Options& options) {
    const LoadOptions load{.duration = Duration(options.seconds),
                           .requestsPerSecond = options.rate,
                           .threads = std::max(options.threads, options.processes)};
    std::printf("mixed on PostgreSQL: %zu apps x %.0f s at %.0f requests/s each over %zu lobby "
                "processes on one database, %zu client threads\n",
                options.peers, options.seconds, options.rate, options.processes, load.threads);
    PgCluster cluster;
    std::string error;
    const std::string database = cluster.NewDatabase(error);
    if (database.empty()) {
        return Expect(false, "a PostgreSQL database: " + error);
    }
    std::vector<std::unique_ptr<Lobbyd>> lobbies;
    std::vector<std::uint16_t> ports;
    for (std::size_t at = 0; at < options.processes; ++at) {
        std::vector<std::string> serverOptions = MixedScriptServerOptions();
        serverOptions.insert(serverOptions.end(), {"--db", database});
        lobbies.push_back(std::make_unique<Lobbyd>(std::move(serverOptions)));
        if (!lobbies.back()->WaitListening(10s)) {
            return Expect(false, "korvana-lobbyd " + std::to_string(at) + " starts");
        }
        ports.push_back(lobbies.back()->Port());
    }
    EchoServer echo;
    std::vector<AppState> echoApps = Apps("echo-", options.peers);
    LoadOptions echoLoad = load;
    echoLoad.echoed = true;
    const LoadFigures echoed = RunLoad(echo.Port(), echoApps, MixedScript(), echoLoad);
    std::vector<AppState> apps = Apps("load-", options.peers);
    const LoadFigures figures = RunLoad(ports, apps, MixedScript(), load);

    PrintHeader();
    PrintRow("echo", echoed);
    PrintRow("korvana-lobbyd", figures);
    bool held = Expect(Clean(echoed), "the echo server answered every request");
    held &= Expect(Clean(figures), "the lobby processes answered every request rightly");
    for (std::size_t at = 0; at < lobbies.size(); ++at) {
        held &= Expect(lobbies[at]->Stop(5s) == 0,
                       "SIGTERM: process " + std::to_string(at) + " ends with exit code 0");
    }
    lobbies.front()->Restart();
    if (!lobbies.front()->WaitListening(10s)) {
        return Expect(false, "korvana-lobbyd starts again on the database");
    }
    std::size_t acknowledged = 0;
    std::size_t listed = 0;
    for (const AppState& app : apps) {
        acknowledged += app.login ? 1 : 0;
        listed += app.offers.size();
    }
    const std::uint64_t lost = LostUsers(lobbies.front()->Port(), apps, options.threads);
    held &= Expect(lost == 0, "lost writes: " + std::to_string(lost) + " of " +
                                  std::to_string(acknowledged) + " acknowledged users");
    const std::uint64_t lostOffers = LostOffers(lobbies.front()->Port(), apps);
    held &= Expect(lostOffers == 0, "lost listings: " + std::to_string(lostOffers) + " of " +
                                        std::to_string(listed) + " acknowledged offers");
    return held;
}

bool Churn(const Options& options) {
    std::printf("churn: %llu connections (connect, log in, leave) in batches of %zu, %zu threads\n",
                static_cast<unsigned long long>(options.connections), options.batch,
                options.threads);
    EchoServer echo;
    Lobbyd lobbyd;
    if (!lobbyd.WaitListening(5s)) {
        return Expect(false, "korvana-lobbyd starts");
    }
    // A first round creates the users and grows the allocators to their working size.
    const std::uint64_t warmUp = options.batch * options.threads;
    RunChurn(lobbyd.Port(), options.batch, warmUp, options.threads, false);
    RunChurn(echo.Port(), options.batch, warmUp, options.threads, true);
    const long sessionsBefore = lobbyd.WaitForSessions(0, 10s);
    const double rssBefore = lobbyd.RssBytes();
    const double echoBefore = echo.RssBytes();

    const ChurnFigures figures =
        RunChurn(lobbyd.Port(), options.batch, options.connections, options.threads, false);
    const ChurnFigures echoed =
        RunChurn(echo.Port(), options.batch, options.connections, options.threads, true);
    const long sessionsAfter = lobbyd.WaitForSessions(0, 10s);
    const double rssAfter = lobbyd.RssBytes();
    const double echoAfter = echo.RssBytes();

    std::printf("  %-16s %14s %8s %13s %13s %10s\n", "server", "connections/s", "failed",
                "RSS before", "RSS after", "sessions");
    std::printf("  %-16s %14.0f %8llu %9.1f MiB %9.1f MiB %10s\n", "echo",
                static_cast<double>(echoed.connects) / echoed.seconds,
                static_cast<unsigned long long>(echoed.failed), MiB(echoBefore), MiB(echoAfter),
                "-");
    std::printf("  %-16s %14.0f %8llu %9.1f MiB %9.1f MiB %5ld -> %ld\n", "korvana-lobbyd",
                static_cast<double>(figures.connects) / figures.seconds,
                static_cast<unsigned long long>(figures.failed), MiB(rssBefore), MiB(rssAfter),
                sessionsBefore, sessionsAfter);
    // Memory is back at its baseline when it grew by less than the allocator's slack.
    const double allowed = std::max(1024.0 * 1024.0, 0.05 * rssBefore);
    bool held = Expect(figures.failed == 0 && echoed.failed == 0, "every connection logged in");
    held &= Expect(sessionsBefore == 0 && sessionsAfter == 0, "sessions back to 0");
    held &= Expect(rssAfter - rssBefore <= allowed,
                   "memory back to its baseline (" + Fixed(MiB(rssAfter - rssBefore), 2) +
                       " MiB, at most " + Fixed(MiB(allowed), 2) + ")");
    return held;
}

/// Judges `loud`'s p99 against `quiet`'s: at most twice, unless the options leave timing out
/// (then it is only shown); `what` names it.
bool JudgeP99(const Options& options, const LoadFigures& quiet, const LoadFigures& loud,
              const std::string& what) {
    const double ratio = loud.PercentileMs(0.99) / std::max(0.001, quiet.PercentileMs(0.99));
    const std::string ratioText = what + " is " + Fixed(ratio, 2) + " times the quiet one";
    if (options.judgeTiming) {
        return Expect(ratio <= 2.0, ratioText + " (at most 2)");
    }
    std::printf("  %s\n", ratioText.c_str());
    return true;
}

bool Flood(const Options& options) {
    const char* how = options.unsequenced ? "unsequenced" : "reliable";
    std::printf("flood: %zu apps at %.0f requests/s each, quiet for %.0f s, then %.0f s beside one "
                "app sending %.0f %s requests/s\n",
                options.peers, options.rate, options.seconds, options.seconds, options.floodRate,
                how);
    Lobbyd lobbyd(MixedScriptServerOptions());
    if (!lobbyd.WaitListening(5s)) {
        return Expect(false, "korvana-lobbyd starts");
    }
    const LoadOptions load{.duration = Duration(options.seconds),
                           .requestsPerSecond = options.rate,
                           .threads = options.threads};
    std::vector<AppState> quietApps = Apps("quiet-", options.peers);
    const LoadFigures quiet = RunLoad(lobbyd.Port(), quietApps, MixedScript(), load);
    const double rssBefore = lobbyd.RssBytes();

    protocol::Writer writer;
    protocol::messages::CheckMarketRequest{}.Write(writer);
    const Bytes request(writer.Message().begin(), writer.Message().end());
    FloodFigures flood;
    std::thread flooder([&] {
        // It runs past the others' script on both ends: their login and their last answers.
        flood = RunFlooder(lobbyd.Port(), AppState{"flooder", std::nullopt}, request,
                           options.unsequenced ? LoadClient::Delivery::Unsequenced
                                               : LoadClient::Delivery::Reliable,
                           options.floodRate, Duration(options.seconds) + 2s);
    });
    std::this_thread::sleep_for(200ms); // lets the flood begin before the others' script
    std::vector<AppState> loudApps = Apps("loud-", options.peers);
    const LoadFigures loud = RunLoad(lobbyd.Port(), loudApps, MixedScript(), load);
    flooder.join();
    const double rssAfter = lobbyd.RssBytes();

    PrintHeader();
    PrintRow("quiet", quiet);
    PrintRow("beside the flood", loud);
    std::printf("  flooder: %llu sent, %llu answered, %llu ServerIsBusy, %s\n",
                static_cast<unsigned long long>(flood.sent),
                static_cast<unsigned long long>(flood.answered),
                static_cast<unsigned long long>(flood.busy),
                flood.drops == 0
                    ? "never dropped"
                    : ("dropped " + std::to_string(flood.drops) + " times, first after " +
                       Fixed(flood.firstDropAfterSeconds, 1) + " s; it came back each time")
                          .c_str());
    std::printf("  korvana-lobbyd RSS: %.1f MiB before the flood, %.1f MiB after (%+.1f MiB)\n",
                MiB(rssBefore), MiB(rssAfter), MiB(rssAfter - rssBefore));
    bool held = Expect(Clean(quiet) && Clean(loud), "the other apps were answered rightly");
    held &= Expect(flood.busy > 0 || flood.drops > 0,
                   "the flooder was refused: told the server is busy, or dropped");
    return JudgeP99(options, quiet, loud, "the others' p99 beside the flood") && held;
}

/// Rows of the database at `path` that `sql` counts; -1 when it cannot be read.
long long CountRows(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            count = sqlite3_column_int64(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

/// The size of the database at `path` with its write-ahead log, in bytes.
double DatabaseBytes(const std::filesystem::path& path) {
    std::error_code ignored;
    double bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        const auto size = std::filesystem::file_size(path.string() + suffix, ignored);
        bytes += ignored ? 0 : static_cast<double>(size);
    }
    return bytes;
}

bool Abuse(const Options& options) {
    std::printf("abuse: %zu apps at %.0f requests/s each for %.0f s on a server of deployed "
                "limits, then again beside one client that comes with a new device id after each "
                "round of the largest offer, report, translation and vote\n",
                options.peers, options.rate, options.seconds);
    const lobbytest::TempDir directory;
    const std::filesystem::path database = directory.path() / "lobby.sqlite";
    const LoadOptions load{.duration = Duration(options.seconds),
                           .requestsPerSecond = options.rate,
                           .threads = options.threads};
    std::vector<AppState> players = Apps("player-", options.peers);
    {
        // The players are users already: on the machine's one address, as new users they would
        // meet the limit the abuser is to meet.
        Lobbyd first({"--db", database.string()});
        if (!first.WaitListening(5s)) {
            return Expect(false, "korvana-lobbyd starts");
        }
        RunLoad(first.Port(), players, {LoginEntry},
                {.duration = 100ms, .threads = options.threads});
        first.Stop(5s);
    }
    // The deployed limits, new users included (the bench's servers raise those by default).
    Lobbyd lobbyd({"--db", database.string(), "--new-users-per-address-per-hour", "20",
                   "--new-users-per-minute", "60"});
    if (!lobbyd.WaitListening(5s)) {
        return Expect(false, "korvana-lobbyd starts again");
    }
    const LoadFigures quiet = RunLoad(lobbyd.Port(), players, MixedScript(), load);
    const double bytesBefore = DatabaseBytes(database);
    AbuseFigures abuse;
    std::thread abuser([&] { abuse = RunAbuser(lobbyd.Port(), Duration(options.seconds) + 2s); });
    std::this_thread::sleep_for(200ms); // lets the abuse begin before the others' script
    const LoadFigures loud = RunLoad(lobbyd.Port(), players, MixedScript(), load);
    abuser.join();
    const double bytesAfter = DatabaseBytes(database);
    const long long users =
        CountRows(database, "SELECT COUNT(*) FROM users WHERE device_id LIKE 'abuser-%'");
    const auto kept = [&](const char* table, const char* user = "user_id") {
        return CountRows(database,
                         ("SELECT COUNT(*) FROM " + std::string(table) + " WHERE " + user +
                          " IN (SELECT user_id FROM users WHERE device_id LIKE "
                          "'abuser-%')")
                             .c_str());
    };

    PrintHeader();
    PrintRow("quiet", quiet);
    PrintRow("beside the abuse", loud);
    std::printf(
        "  abuser: %llu device ids, %llu rounds answered to the end; it made %lld users, %lld "
        "offers, %lld reports, %lld translations, %lld votes\n",
        static_cast<unsigned long long>(abuse.devices),
        static_cast<unsigned long long>(abuse.wholeRounds), users, kept("offers", "seller_id"),
        kept("reports"), kept("translations"), kept("arena_votes"));
    std::printf("  database: %.1f MiB before the abuse, %.1f MiB after (%+.1f MiB); "
                "korvana-lobbyd RSS %.1f MiB\n",
                MiB(bytesBefore), MiB(bytesAfter), MiB(bytesAfter - bytesBefore),
                MiB(lobbyd.RssBytes()));
    bool held =
        Expect(quiet.started && loud.started && loud.unanswered == 0 && loud.disconnects == 0,
               "the players were answered and kept beside the abuse");
    held &= Expect(users >= 0 && users <= 20, "the abuser made at most 20 users from its address");
    return JudgeP99(options, quiet, loud, "the players' p99 beside the abuse") && held;
}

bool Smoke() {
    // Small enough for `make test`: it checks that the driver and the server still work together,
    // not how fast (the timing checks of flood are left to the full run).
    bool held = Mixed({.peers = 20, .seconds = 1, .threads = 2});
    held &= Churn({.threads = 2, .connections = 200, .batch = 20});
    held &= Flood({.peers = 10, .seconds = 1, .threads = 1, .judgeTiming = false});
    held &= Abuse({.peers = 10, .seconds = 1, .threads = 1, .judgeTiming = false});
    return held;
}

/// Reads `--name value` pairs over the mode's defaults; false with a message for anything else.
bool ParseOptions(int argc, char** argv, Options& options) {
    const std::map<std::string, std::function<void(const std::string&)>> numbers = {
        {"--peers", [&](const std::string& v) { options.peers = std::stoul(v); }},
        {"--seconds", [&](const std::string& v) { options.seconds = std::stod(v); }},
        {"--rate", [&](const std::string& v) { options.rate = std::stod(v); }},
        {"--threads", [&](const std::string& v) { options.threads = std::stoul(v); }},
        {"--connections", [&](const std::string& v) { options.connections = std::stoull(v); }},
        {"--batch", [&](const std::string& v) { options.batch = std::stoul(v); }},
        {"--flood-rate", [&](const std::string& v) { options.floodRate = std::stod(v); }},
        {"--processes", [&](const std::string& v) { options.processes = std::stoul(v); }},
    };
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--unsequenced") {
            options.unsequenced = true;
            continue;
        }
        const auto found = numbers.find(flag);
        if (found == numbers.end() || i + 1 == argc) {
            std::fprintf(stderr, "korvana_lobby_load: unknown option or missing value: %s\n",
                         flag.c_str());
            return false;
        }
        try {
            found->second(argv[++i]);
        } catch (const std::exception&) {
            std::fprintf(stderr, "korvana_lobby_load: %s expects a number, got '%s'\n",
                         flag.c_str(), argv[i]);
            return false;
        }
    }
    if (options.peers == 0 || options.peers > 4000 || options.threads == 0 || options.batch == 0 ||
        options.rate <= 0 || options.seconds <= 0 || options.processes == 0 ||
        options.processes > 16) {
        std::fprintf(stderr, "korvana_lobby_load: peers 1..4000, processes 1..16, threads, batch, "
                             "rate and seconds above 0\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> echoExit = EchoServerMain(argc, argv)) {
        return *echoExit;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "smoke" && argc == 2) {
        return Smoke() ? 0 : 1;
    }
    const std::map<std::string, std::pair<Options, bool (*)(const Options&)>> modes = {
        {"mixed", {Options{.peers = 1000, .seconds = 30}, Mixed}},
        {"mixed-pg", {Options{.peers = 1000, .seconds = 30}, MixedOnPostgres}},
        {"churn", {Options{.peers = 1, .seconds = 1}, Churn}},
        {"flood", {Options{.peers = 200, .seconds = 10}, Flood}},
        {"abuse", {Options{.peers = 200, .seconds = 10}, Abuse}},
    };
    const auto found = modes.find(mode);
    if (found == modes.end()) {
        std::fprintf(stderr,
                     "usage: korvana_lobby_load mixed|mixed-pg|churn|flood|abuse|smoke [options]; "
                     "see "
                     "bench/lobby/README.md\n");
        return 2;
    }
    Options options = found->second.first;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    return found->second.second(options) ? 0 : 1;
}
