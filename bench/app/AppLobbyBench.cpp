// The app's side of a lobby round trip: a CheckMarket sent through engine::NetworkClient to a real
// korvana-lobbyd and its reply delivered by the socket notifier (not the frame timer), inside Qt's
// event loop as in the app.
#include "LobbyTestSupport.h"
#include "engine/net/NetworkClient.h"
#include "protocol/Writer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

/// Runs Qt's event loop until `done` holds or `timeoutMs` passes; false on timeout.
template <class Done> bool SpinUntil(Done done, int timeoutMs = 3000) {
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done() && deadline.isActive()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 5);
    }
    return done();
}

void BM_AppCheckMarketRoundTrip(benchmark::State& state) {
    lobbytest::TempDir dir;
    const std::uint16_t port = lobbytest::FreeBasePort();
    lobbytest::ChildProcess server({KORVANA_LOBBYD_PATH, "--port", std::to_string(port), "--db",
                                    (dir.path() / "lobby.sqlite").string(), "--rate-limit", "0"},
                                   "/dev/null");
    engine::NetworkClient client;
    bool connected = false;
    int replies = 0;
    client.SetConnectedHandler([&] { connected = true; });
    client.RegisterHandler(protocol::EnumRpc::GetUserInfo, [&](protocol::Reader&) { ++replies; });
    client.RegisterHandler(protocol::EnumRpc::CheckMarket, [&](protocol::Reader&) { ++replies; });
    // The server may still be binding its port: retry the connection for a moment.
    for (int attempt = 0; attempt < 20 && !connected; ++attempt) {
        client.Connect("127.0.0.1", port);
        SpinUntil([&] { return connected; }, 250);
    }
    if (!connected) {
        state.SkipWithError("cannot reach korvana-lobbyd");
        return;
    }
    client.Send(lobbytest::Login().Build());
    if (!SpinUntil([&] { return replies == 1; })) {
        state.SkipWithError("no login reply");
        return;
    }
    protocol::Writer poll;
    poll.Start(protocol::EnumRpc::CheckMarket);
    poll.Finish();
    for (auto _ : state) {
        const int before = replies;
        client.Send(poll);
        if (!SpinUntil([&] { return replies > before; })) {
            state.SkipWithError("no CheckMarket reply");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppCheckMarketRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
