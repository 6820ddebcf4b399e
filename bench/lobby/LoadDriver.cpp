// korvana_lobby_load: korvana-lobbyd of this build under many apps at once, beside a bare ENet echo
// server measured in the same run. Each mode prints its figures and checks what must hold; the
// exit code is 0 when everything held, 1 when something did not, 2 for a bad command line.
//
//   korvana_lobby_load mixed [--peers 1000] [--seconds 30] [--rate 10] [--threads 4]
//   korvana_lobby_load churn [--connections 20000] [--batch 100] [--threads 4]
//   korvana_lobby_load flood [--peers 200] [--seconds 10] [--rate 10] [--flood-rate 5000]
//                            [--unsequenced]
//   korvana_lobby_load smoke
//
// mixed: every app logs in, then runs the mixed script (Scenario.h) at --rate requests per second
// for --seconds; then the server is stopped with SIGTERM, started again on its database, and every
// acknowledged user must be found again. churn: apps connect, log in and leave, --connections
// times; the server's sessions and memory must come back to where they were. flood: the script
// runs quiet, then again while one more app sends --flood-rate requests per second; the others'
// p99 must stay within twice the quiet one. smoke: all three, small and short.
#include "bench/lobby/BenchServers.h"
#include "bench/lobby/LoadRun.h"
#include "protocol/messages/CheckMarket.h"
#include "transport/TransportSettings.h"

#include <cstdio>
#include <fstream>
#include <map>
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
    const double ratio = loud.PercentileMs(0.99) / std::max(0.001, quiet.PercentileMs(0.99));
    bool held = Expect(Clean(quiet) && Clean(loud), "the other apps were answered rightly");
    held &= Expect(flood.busy > 0 || flood.drops > 0,
                   "the flooder was refused: told the server is busy, or dropped");
    const std::string ratioText =
        "the others' p99 beside the flood is " + Fixed(ratio, 2) + " times the quiet one";
    if (options.judgeTiming) {
        held &= Expect(ratio <= 2.0, ratioText + " (at most 2)");
    } else {
        std::printf("  %s\n", ratioText.c_str());
    }
    return held;
}

bool Smoke() {
    // Small enough for `make test`: it checks that the driver and the server still work together,
    // not how fast (the timing checks of flood are left to the full run).
    bool held = Mixed({.peers = 20, .seconds = 1, .threads = 2});
    held &= Churn({.threads = 2, .connections = 200, .batch = 20});
    held &= Flood({.peers = 10, .seconds = 1, .threads = 1, .judgeTiming = false});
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
        options.rate <= 0 || options.seconds <= 0) {
        std::fprintf(stderr, "korvana_lobby_load: peers 1..4000, threads, batch, rate and "
                             "seconds above 0\n");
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
        {"churn", {Options{.peers = 1, .seconds = 1}, Churn}},
        {"flood", {Options{.peers = 200, .seconds = 10}, Flood}},
    };
    const auto found = modes.find(mode);
    if (found == modes.end()) {
        std::fprintf(stderr, "usage: korvana_lobby_load mixed|churn|flood|smoke [options]; see "
                             "bench/lobby/README.md\n");
        return 2;
    }
    Options options = found->second.first;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    return found->second.second(options) ? 0 : 1;
}
