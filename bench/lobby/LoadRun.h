#pragma once
// The lobby load: simulated apps spread over client threads. Each app logs in, then sends the next
// request of a script whenever its previous one is answered and its pace allows, for a bounded
// time. Also the two special loads: one app flooding the server, and apps that only connect, log
// in and leave, over and over.

#include "bench/lobby/LoadClient.h"
#include "bench/lobby/Scenario.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

/// The value below which `fraction` of `values` lie (0.99: the 99th percentile); 0 for none.
template <typename T> double Percentile(std::vector<T> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return static_cast<double>(values[at]);
}

struct LoadOptions {
    std::chrono::milliseconds duration{30000};
    /// Requests one app sends per second at most, one at a time.
    double requestsPerSecond = 10;
    std::size_t threads = 4;
    /// The server sends each request back as it came (the echo server): replies are not read.
    bool echoed = false;
    /// Called once, when every app has logged in and before the script starts.
    std::function<void()> onLoggedIn{};
};

/// What a load saw, over all its apps.
struct LoadFigures {
    /// Requests of the script answered rightly, and their round trips.
    std::uint64_t answered = 0;
    std::vector<float> latenciesUs;
    double seconds = 0;
    /// Wrong answers, by what was wrong ("BadCommand 3", "Login reply", ...).
    std::map<std::string, std::uint64_t> errors;
    /// Requests that had no answer within five seconds.
    std::uint64_t unanswered = 0;
    /// Apps the server dropped.
    std::uint64_t disconnects = 0;
    /// Every app connected and was answered at its first login.
    bool started = true;

    std::uint64_t ErrorCount() const;
    double RequestsPerSecond() const;
    double PercentileMs(double fraction) const;
    void Add(const LoadFigures& other);
};

/// Apps named `prefix`0 .. `prefix`(count-1), none logged in yet.
std::vector<AppState> Apps(const std::string& prefix, std::size_t count);

/// Connects every app of `apps` to 127.0.0.1:`port` and logs it in (its state keeps the login),
/// runs `script` for `options.duration`, waits for the last answers and disconnects.
LoadFigures RunLoad(std::uint16_t port, std::vector<AppState>& apps,
                    const std::vector<ScenarioEntry>& script, const LoadOptions& options);
/// The same against several servers on 127.0.0.1 (lobby processes on one database): client thread
/// t drives its apps against `ports`[t % size].
LoadFigures RunLoad(const std::vector<std::uint16_t>& ports, std::vector<AppState>& apps,
                    const std::vector<ScenarioEntry>& script, const LoadOptions& options);

/// How many of `apps` are not given the user of their acknowledged login when they log in again
/// by device id alone (a fresh start of the app); apps never acknowledged are not counted.
std::uint64_t LostUsers(std::uint16_t port, std::vector<AppState> apps, std::size_t threads);

/// How many of the offers listed for `apps` are not in their seller lists when each app, started
/// afresh, logs in by device id and asks for its list.
std::uint64_t LostOffers(std::uint16_t port, const std::vector<AppState>& apps);

struct FloodFigures {
    std::uint64_t sent = 0;
    std::uint64_t answered = 0;
    std::uint64_t busy = 0;
    /// Times the server dropped the flooder, and when it first did, counted from its first
    /// request (negative if never).
    std::uint64_t drops = 0;
    double firstDropAfterSeconds = -1;
};

/// One app that logs in and then sends `request` at `requestsPerSecond`, far over any budget, for
/// `duration`; dropped by the server, it connects and logs in again at once, as an attacker would.
FloodFigures RunFlooder(std::uint16_t port, const AppState& app, const Bytes& request,
                        LoadClient::Delivery delivery, double requestsPerSecond,
                        std::chrono::milliseconds duration);

struct AbuseFigures {
    /// Device ids the abuser came with, and of their rounds those it got through whole.
    std::uint64_t devices = 0;
    std::uint64_t wholeRounds = 0;
};

/// One client that, for `duration`, comes again and again with a new device id from this one
/// address and sends an AbuserRound for it, each request as soon as the last was answered; a
/// round the server cuts short (a refused login, a disconnect) ends there.
AbuseFigures RunAbuser(std::uint16_t port, std::chrono::milliseconds duration);

struct ChurnFigures {
    std::uint64_t connects = 0;
    /// Connections that did not come up, or whose login was not answered rightly.
    std::uint64_t failed = 0;
    double seconds = 0;
};

/// `connections` connections made by `threads` threads in batches of `batch`: each batch connects,
/// logs every app in (the echo server: has the login echoed) and disconnects. A thread's batches
/// reuse its apps' device ids, so the server gains no users after the first batch.
ChurnFigures RunChurn(std::uint16_t port, std::size_t batch, std::uint64_t connections,
                      std::size_t threads, bool echoed);

} // namespace bench
