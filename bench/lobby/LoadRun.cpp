/*
 * Drives simulated apps against a server and gathers what they saw in figures. RunLoad cuts the
 * apps into one share per thread, and each thread's AppDriver connects, logs its apps in, waits at
 * a barrier for the others, then runs the script until a common end. In a driver, Send marks an
 * app's Pending as waiting, and OnEvent, OnFrame or GiveUpOverdue settles it, so an app has at
 * most one request in the current count. Threads share no figures while running; they are added up
 * after the join. The lost-user and lost-offer checks log in afresh and compare against the
 * remembered state, while the flood, abuse and churn loads run loops of their own.
 */
#include "bench/lobby/LoadRun.h"

#include "ExchangePeer.h"
#include "protocol/FrameSplitter.h"
#include "protocol/messages/BadCommand.h"
#include "protocol/messages/MarketItemSeller.h"

#include <algorithm>
#include <barrier>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr auto AnswerTimeout = 5s;
constexpr auto ConnectTimeout = 10s;

/// The type of the last frame of `request`: the one it waits the answer of (a vote goes before
/// the question whose answer shows it).
std::int16_t AnsweredType(const Bytes& request) {
    // Each frame overwrites the type, so a packet of a vote followed by a poll gives the poll's
    // type. A request without a whole frame gives 0.
    protocol::FrameSplitter splitter(request);
    std::int16_t type = 0;
    while (const auto frame = splitter.Next()) {
        type = frame->type;
    }
    return type;
}

/// The apps of one client thread: sends each app's requests one at a time and checks every answer.
class AppDriver {
public:
    AppDriver(std::span<AppState> apps, const std::vector<ScenarioEntry>& script,
              const LoadOptions& options, unsigned seed)
        : mClient(apps.size()), mApps(apps), mScript(script), mOptions(options),
          mPending(apps.size()), mRandom(seed) {
        // Pick draws its ticket below this sum, so the weights are added up once here.
        for (const ScenarioEntry& entry : mScript) {
            mTotalWeight += entry.weight;
        }
    }

    bool Connect(std::uint16_t port) { return mClient.ConnectAll(port, ConnectTimeout); }

    /// Every app's login; false unless every one was answered rightly.
    bool LogIn() {
        // One time stamp serves all the logins, so they share a single deadline in Drain.
        const auto now = Clock::now();
        for (std::size_t i = 0; i < mApps.size(); ++i) {
            Send(i, LoginEntry, now);
        }
        const std::uint64_t errorsBefore = mFigures.ErrorCount();
        Drain(now + AnswerTimeout);
        return mWaiting == 0 && mFigures.ErrorCount() == errorsBefore;
    }

    /// The script until `end`, then the last answers.
    void Run(Clock::time_point start, Clock::time_point end) {
        // From here on OnFrame counts right answers and their latencies. Login replies came
        // earlier, so they stay out of both, though their errors are kept.
        mRecording = true;
        // The pace as clock ticks: 10 requests per second give 100 ms between two sends of one
        // app.
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / mOptions.requestsPerSecond));
        // Each app starts at a random point within the first interval. Without this all apps would
        // send in the same pass and the server would see bursts instead of a steady load.
        std::uniform_int_distribution<Clock::rep> offset(0, interval.count());
        for (Pending& pending : mPending) {
            pending.nextAt = start + Clock::duration(offset(mRandom));
        }
        auto nextTimeoutCheck = start;
        for (auto now = Clock::now(); now < end; now = Clock::now()) {
            for (std::size_t i = 0; i < mApps.size(); ++i) {
                if (!mPending[i].waiting && now >= mPending[i].nextAt) {
                    Send(i, Pick(), now);
                    // Counted from this send, not from the previous due time, so a slow answer is
                    // not made up for by a burst. With a 100 ms interval and an answer after 250
                    // ms, the next request goes out at once and the one after it at least 100 ms
                    // later.
                    mPending[i].nextAt = now + interval;
                }
            }
            mClient.Flush();
            mClient.Service(1, [this](const LoadClient::Event& event) { OnEvent(event); });
            // Looking through all apps for overdue requests is done at most every 100 ms, which is
            // fine enough for a limit of seconds.
            if (now >= nextTimeoutCheck) {
                GiveUpOverdue(now);
                nextTimeoutCheck = now + 100ms;
            }
        }
        // A request sent just before the end still gets its full time to be answered. Recording
        // stays on meanwhile, so these last answers count too.
        Drain(end + AnswerTimeout);
        mRecording = false;
    }

    bool Disconnect() { return mClient.DisconnectAll(ConnectTimeout); }

    LoadFigures& Figures() { return mFigures; }

private:
    // The state of one app's current request, at the same index as the app. Whatever changes
    // `waiting` must change mWaiting with it, since Drain stops on that count.
    struct Pending {
        bool waiting = false;
        Clock::time_point sentAt;
        Clock::time_point nextAt;
        const ScenarioEntry* entry = nullptr;
        std::int16_t type = 0;
        /// Requests given up on whose late answers are still to come.
        int late = 0;
    };

    // Weighted draw: the ticket walks down the script, losing each weight it passes. With weights
    // 3, 1 and 6 the ticket is 0 to 9; ticket 3 is not below 3, becomes 0, and picks the second
    // entry. The weights must add up to at least 1, or the distribution has no valid range.
    const ScenarioEntry& Pick() {
        std::uniform_int_distribution<int> draw(0, mTotalWeight - 1);
        int ticket = draw(mRandom);
        for (const ScenarioEntry& entry : mScript) {
            if (ticket < entry.weight) {
                return entry;
            }
            ticket -= entry.weight;
        }
        // Not reached while no weight is negative, since the ticket starts below the total.
        return mScript.back();
    }

    // The app must not be waiting already: a second call would raise mWaiting twice for a single
    // Pending.
    void Send(std::size_t app, const ScenarioEntry& entry, Clock::time_point now) {
        const Bytes request = entry.build(mApps[app]);
        Pending& pending = mPending[app];
        // The whole record is replaced, but the pace and the number of late answers still owed
        // belong to the app rather than the request, so they are carried over.
        pending = {true, now, pending.nextAt, &entry, AnsweredType(request), pending.late};
        ++mWaiting;
        mClient.Send(app, request);
    }

    /// Services the host until every request is answered or `deadline` passes; the rest count as
    /// unanswered.
    void Drain(Clock::time_point deadline) {
        mClient.Flush();
        while (mWaiting > 0 && Clock::now() < deadline) {
            mClient.Service(1, [this](const LoadClient::Event& event) { OnEvent(event); });
        }
        // The maximum time means giving up on whatever still waits, however recently it was sent.
        GiveUpOverdue(Clock::time_point::max());
    }

    // Moves overdue requests from waiting to unanswered and frees their apps to send again. The
    // maximum is tested first, so no age is computed from it.
    void GiveUpOverdue(Clock::time_point now) {
        for (Pending& pending : mPending) {
            if (pending.waiting &&
                (now == Clock::time_point::max() || now - pending.sentAt > AnswerTimeout)) {
                pending.waiting = false;
                // Remembers that an answer may still arrive, so that OnFrame does not report it as
                // an answer to nothing.
                ++pending.late;
                --mWaiting;
                ++mFigures.unanswered;
            }
        }
    }

    void OnEvent(const LoadClient::Event& event) {
        if (event.kind == LoadClient::Event::Kind::Disconnected) {
            ++mFigures.disconnects;
            // The open request is settled at once instead of waiting for its timeout. Unlike in
            // GiveUpOverdue, no late answer is expected from a closed connection.
            if (mPending[event.peer].waiting) {
                mPending[event.peer].waiting = false;
                --mWaiting;
                ++mFigures.unanswered;
            }
            return;
        }
        protocol::FrameSplitter splitter(event.packet);
        while (std::optional<protocol::Frame> frame = splitter.Next()) {
            OnFrame(event.peer, *frame);
        }
        // The whole frames before the cut have been handled by now; the broken rest adds one error
        // for the packet.
        if (splitter.Truncated()) {
            ++mFigures.errors["truncated packet"];
        }
    }

    // Matches a frame to the app's open request. The order of the checks matters: skipped echoes
    // and late answers must leave the request as it is, while everything after them settles it,
    // rightly or wrongly.
    void OnFrame(std::size_t app, protocol::Frame& frame) {
        Pending& pending = mPending[app];
        // An echo server returns a vote and the poll behind it as two frames. The vote's type
        // differs from the awaited one, so it is passed over and the poll's echo settles the
        // request.
        if (mOptions.echoed && pending.waiting && frame.type != pending.type) {
            return; // the echo of a frame the lobby does not answer
        }
        if (!pending.waiting) {
            if (pending.late > 0) {
                --pending.late;
            } else {
                ++mFigures.errors["answer to nothing"];
            }
            return;
        }
        // Settled before the answer is judged, so a wrong answer counts as an error without also
        // becoming unanswered, and the app can go on with its script.
        pending.waiting = false;
        --mWaiting;
        const auto badCommand = static_cast<std::int16_t>(protocol::EnumRpc::BadCommand);
        // A refusal is counted under its code, which tells more than a mismatch of types would.
        // This has to come before the general type check below, which would otherwise catch it.
        if (frame.type == badCommand && pending.type != badCommand) {
            const auto code = protocol::messages::BadCommand::Read(frame.payload);
            ++mFigures.errors["BadCommand " + (code ? std::to_string(static_cast<int>(code->code))
                                                    : std::string("unreadable"))];
            return;
        }
        if (frame.type != pending.type) {
            ++mFigures.errors[std::string(pending.entry->name) + " answered by type " +
                              std::to_string(frame.type)];
            return;
        }
        // The entry judges the reply with the app's state at hand. An echo carries the request's
        // own bytes rather than a reply, so it is not judged.
        if (!mOptions.echoed && !pending.entry->accept(mApps[app], frame.payload)) {
            ++mFigures.errors[std::string(pending.entry->name) + " reply"];
            return;
        }
        if (mRecording) {
            ++mFigures.answered;
            // sentAt is the time read at the start of the sending pass, so the round trip includes
            // building and queuing that pass's requests.
            mFigures.latenciesUs.push_back(
                std::chrono::duration<float, std::micro>(Clock::now() - pending.sentAt).count());
        }
    }

    LoadClient mClient;
    std::span<AppState> mApps;
    const std::vector<ScenarioEntry>& mScript;
    const LoadOptions& mOptions;
    std::vector<Pending> mPending;
    // Seeded from the thread's number, so a driver draws from the same random sequence in every
    // run.
    std::mt19937 mRandom;
    int mTotalWeight = 0;
    std::size_t mWaiting = 0;
    bool mRecording = false;
    LoadFigures mFigures;
};

/// `apps` cut into `threads` nearly equal runs.
std::vector<std::span<AppState>> Shares(std::vector<AppState>& apps, std::size_t threads) {
    std::vector<std::span<AppState>> shares;
    // No more shares than apps, so no thread idles, yet at least one even without apps or threads,
    // which keeps the division below valid.
    const std::size_t count = std::max<std::size_t>(1, std::min(threads, apps.size()));
    for (std::size_t t = 0, begin = 0; t < count; ++t) {
        // Computing each end from the total spreads the remainder: 10 apps in 4 shares end at 2,
        // 5, 7 and 10, giving sizes 2, 3, 2 and 3.
        const std::size_t end = apps.size() * (t + 1) / count;
        shares.emplace_back(apps.data() + begin, end - begin);
        begin = end;
    }
    return shares;
}

} // namespace

std::uint64_t LoadFigures::ErrorCount() const {
    std::uint64_t count = 0;
    for (const auto& [what, times] : errors) {
        count += times;
    }
    return count;
}

double LoadFigures::RequestsPerSecond() const {
    // A run of zero duration, as LostUsers makes, has a rate of 0 instead of a division by zero.
    return seconds > 0 ? static_cast<double>(answered) / seconds : 0;
}

double LoadFigures::PercentileMs(double fraction) const {
    // Latencies are kept in microseconds. Percentile takes its own copy to reorder, so each call
    // copies the whole list and leaves this one untouched.
    return Percentile(latenciesUs, fraction) / 1000.0;
}

// `seconds` is left alone: the shares run side by side, so their times must not be added and the
// caller sets the total. `started` stays true only if it holds on both sides.
void LoadFigures::Add(const LoadFigures& other) {
    answered += other.answered;
    latenciesUs.insert(latenciesUs.end(), other.latenciesUs.begin(), other.latenciesUs.end());
    for (const auto& [what, times] : other.errors) {
        errors[what] += times;
    }
    unanswered += other.unanswered;
    disconnects += other.disconnects;
    started = started && other.started;
}

std::vector<AppState> Apps(const std::string& prefix, std::size_t count) {
    std::vector<AppState> apps(count);
    for (std::size_t i = 0; i < count; ++i) {
        apps[i].deviceId = prefix + std::to_string(i);
    }
    return apps;
}

LoadFigures RunLoad(std::uint16_t port, std::vector<AppState>& apps,
                    const std::vector<ScenarioEntry>& script, const LoadOptions& options) {
    return RunLoad(std::vector<std::uint16_t>{port}, apps, script, options);
}

LoadFigures RunLoad(const std::vector<std::uint16_t>& ports, std::vector<AppState>& apps,
                    const std::vector<ScenarioEntry>& script, const LoadOptions& options) {
    const std::vector<std::span<AppState>> shares = Shares(apps, options.threads);
    std::vector<LoadFigures> figures(shares.size());
    Clock::time_point start;
    // The completion step runs once, after the last thread arrives and before any is released, so
    // every thread reads the finished `start` without a lock. It is noexcept as std::barrier
    // demands, so an exception from onLoggedIn would end the process.
    std::barrier loggedIn(static_cast<std::ptrdiff_t>(shares.size()), [&]() noexcept {
        if (options.onLoggedIn) {
            options.onLoggedIn();
        }
        // Taken after the callback, so the time that spends does not shorten the run.
        start = Clock::now();
    });
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < shares.size(); ++t) {
        threads.emplace_back([&, t] {
            AppDriver driver(shares[t], script, options, static_cast<unsigned>(t + 1));
            // Threads take the ports in turn: with 2 ports, threads 0 and 2 use the first, 1 and 3
            // the second. The list must not be empty.
            const bool ready = driver.Connect(ports[t % ports.size()]) && driver.LogIn();
            // A thread that failed to get ready must arrive too, or the others would wait here
            // forever.
            loggedIn.arrive_and_wait();
            if (ready) {
                driver.Run(start, start + options.duration);
                driver.Disconnect();
            }
            figures[t] = std::move(driver.Figures());
            // Set after the move, which would otherwise overwrite it with the driver's own value.
            figures[t].started = ready;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    LoadFigures total;
    for (const LoadFigures& share : figures) {
        total.Add(share);
    }
    total.seconds = std::chrono::duration<double>(options.duration).count();
    return total;
}

std::uint64_t LostUsers(std::uint16_t port, std::vector<AppState> apps, std::size_t threads) {
    std::vector<AppState> fresh = apps;
    for (AppState& app : fresh) {
        // Without the remembered login, the app has to be recognised by its device id. The
        // original `apps` keep theirs for the comparison.
        app.login.reset();
    }
    // With zero duration RunLoad stops after the logins, and no script request is sent.
    const LoadOptions options{.duration = 0ms, .threads = threads};
    RunLoad(port, fresh, {LoginEntry}, options);
    std::uint64_t lost = 0;
    for (std::size_t i = 0; i < apps.size(); ++i) {
        // An app that had user 7 is lost if it now has no login or user 8.
        if (apps[i].login && (!fresh[i].login || fresh[i].login->userId != apps[i].login->userId)) {
            ++lost;
        }
    }
    return lost;
}

std::uint64_t LostOffers(std::uint16_t port, const std::vector<AppState>& apps) {
    using namespace protocol::messages;
    std::uint64_t lost = 0;
    for (const AppState& app : apps) {
        if (app.offers.empty()) {
            continue;
        }
        // Each app asks for its own list, a request per offer, well within its request budget.
        // A connection now and then does not come up at the first try on a busy machine: the
        // listing is lost only when the app cannot reach its list at all.
        auto owner = std::make_unique<lobbytest::ExchangePeer>(port, app.deviceId);
        // Three tries in all: the one above and up to two here.
        for (int attempt = 1; attempt < 3 && !owner->Ready(); ++attempt) {
            owner = std::make_unique<lobbytest::ExchangePeer>(port, app.deviceId);
        }
        std::set<std::pair<std::int32_t, std::int32_t>> kept;
        // The walk starts at -1 and then continues from the update time of the last offer
        // received.
        std::int32_t cursor = -1;
        // If the app could not log in or came back as another user, nothing is collected and all
        // of its offers count as lost.
        while (owner->Ready() && app.login && owner->UserId() == app.login->userId) {
            const auto next =
                owner->Ask<MarketItemSellerInfo>(MarketItemSellerRequest{cursor}).reply;
            if (!next || !next->HasOffer()) {
                break;
            }
            kept.emplace(next->slot, next->offer.mUniqueId);
            cursor = next->offer.mUpdateTime;
        }
        for (const OfferAddress& offer : app.offers) {
            lost += kept.contains({offer.slot, offer.uniqueId}) ? 0 : 1;
        }
    }
    return lost;
}

namespace {

/// The flooder's connection: up and logged in, or empty when the server turned it away.
std::unique_ptr<LoadClient> FloodConnection(std::uint16_t port, const AppState& app) {
    auto client = std::make_unique<LoadClient>(1);
    std::vector<double> ignored;
    if (!client->ConnectAll(port, ConnectTimeout) ||
        !client->Wave({LoginEntry.build(app)}, ignored)) {
        return nullptr;
    }
    return client;
}

} // namespace

FloodFigures RunFlooder(std::uint16_t port, const AppState& app, const Bytes& request,
                        LoadClient::Delivery delivery, double requestsPerSecond,
                        std::chrono::milliseconds duration) {
    FloodFigures figures;
    const auto start = Clock::now();
    const auto end = start + duration;
    // Bursts every 10 ms keep the rate without a system call per request.
    const auto perBurst = static_cast<std::uint64_t>(std::max(1.0, requestsPerSecond / 100));
    std::unique_ptr<LoadClient> client;
    for (auto now = start; now < end; now = Clock::now()) {
        // While the server refuses the connection or login, each pass tries again until the time
        // is up.
        if (!client && !(client = FloodConnection(port, app))) {
            continue;
        }
        // The total owed since the start, not since the last pass: at 5000 per second, 1000 are
        // due after 0.2 s. What piles up during a reconnect is worked off in later passes, a burst
        // at a time.
        const auto due = static_cast<std::uint64_t>(
            std::chrono::duration<double>(now - start).count() * requestsPerSecond);
        for (std::uint64_t i = 0; figures.sent < due && i < perBurst; ++i, ++figures.sent) {
            client->Send(0, request, delivery);
        }
        client->Flush();
        // The callback just notes the drop, because the client must not be destroyed while its
        // Service is still running.
        bool dropped = false;
        client->Service(1, [&](const LoadClient::Event& event) {
            if (event.kind == LoadClient::Event::Kind::Disconnected) {
                dropped = true;
                return;
            }
            protocol::FrameSplitter splitter(event.packet);
            while (std::optional<protocol::Frame> frame = splitter.Next()) {
                const auto code =
                    frame->type == static_cast<std::int16_t>(protocol::EnumRpc::BadCommand)
                        ? protocol::messages::BadCommand::Read(frame->payload)
                        : std::nullopt;
                // Just the busy refusal is told apart; other frames, including BadCommand with
                // another code, count as answered.
                if (code && code->code == protocol::EnumBadCommand::ServerIsBusy) {
                    ++figures.busy;
                } else {
                    ++figures.answered;
                }
            }
        });
        if (dropped) {
            if (figures.drops++ == 0) {
                figures.firstDropAfterSeconds =
                    std::chrono::duration<double>(Clock::now() - start).count();
            }
            client.reset();
        }
    }
    return figures;
}

AbuseFigures RunAbuser(std::uint16_t port, std::chrono::milliseconds duration) {
    AbuseFigures figures;
    const auto end = Clock::now() + duration;
    std::vector<double> ignored;
    // A device is counted even if its connection fails. The time is checked between rounds, so the
    // last round may run past the end.
    for (int device = 0; Clock::now() < end; ++device, ++figures.devices) {
        LoadClient client(1);
        if (!client.ConnectAll(port, ConnectTimeout)) {
            continue;
        }
        bool whole = true;
        for (const Bytes& request : AbuserRound(device)) {
            // Once a request fails, the short circuit keeps the rest of the round from being sent.
            whole = whole && client.Wave({request}, ignored, 2s);
        }
        figures.wholeRounds += whole ? 1 : 0;
        client.DisconnectAll(1s);
    }
    return figures;
}

ChurnFigures RunChurn(std::uint16_t port, std::size_t batch, std::uint64_t connections,
                      std::size_t threads, bool echoed) {
    std::vector<ChurnFigures> figures(threads);
    const LoadOptions options{.echoed = echoed};
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            // The thread number in the prefix keeps two threads from logging in with the same
            // device id.
            std::vector<AppState> apps = Apps("churn-" + std::to_string(t) + "-", batch);
            // The difference of two rounded bounds makes the shares add up exactly: 10 connections
            // over 4 threads give 2, 3, 2 and 3.
            const std::uint64_t share = connections * (t + 1) / threads - connections * t / threads;
            // `batch` must be above 0, or `made` would not advance. A share of 250 with batches of
            // 100 runs as 100, 100 and 50.
            for (std::uint64_t made = 0; made < share; made += batch) {
                const std::size_t size =
                    static_cast<std::size_t>(std::min<std::uint64_t>(batch, share - made));
                std::span<AppState> these(apps.data(), size);
                AppDriver driver(these, {LoginEntry}, options, static_cast<unsigned>(t + 1));
                const bool ok = driver.Connect(port) && driver.LogIn() && driver.Disconnect();
                figures[t].connects += size;
                // The driver reports on the batch as a whole, so one failure counts all its
                // connections as failed.
                figures[t].failed += ok ? 0 : size;
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    ChurnFigures total;
    for (const ChurnFigures& share : figures) {
        total.connects += share.connects;
        total.failed += share.failed;
    }
    // Wall time over all threads, taken after the last one has finished.
    total.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return total;
}

} // namespace bench
