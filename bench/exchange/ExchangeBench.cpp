// The buyer list on the whole app, offscreen, against a korvana-lobbyd of its own on loopback that
// holds 10,000 offers: the time from opening the exchange to its first card painted; the frames of
// scrolling through 200 offers while the walk loads them at the app's request budget; and the
// app's memory from 0 to 10,000 loaded offers, then the frames of scrolling that row of 10,000
// (each frame stepped and the window painted, as the app's 16 ms frame timer would; figures in
// milliseconds, the goal being no frame over 16, and in MB, the goal being at most 20 MB).
#include "app/Scene.h"
#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/Settings.h"
#include "engine/net/NetworkClient.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiOfferRow.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketRequests.h"
#include "lobby/NetworkableConfig.h"
#include "protocol/messages/GetUserInfo.h"
#include "protocol/messages/MarketItemAdd.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

constexpr int kOffers = 10000;
constexpr int kScrollTiles = 200;
/// Frames of scrolling the loaded row, and how far each moves it (a quick fling's pace).
constexpr int kRowFrames = 900;
constexpr int kRowStep = 48;
constexpr qint64 kWalkLimitMs = 300000;
/// Listings in flight at once while the server is filled (below its unsent-replies limit).
constexpr int kListingBatch = 200;

/// Runs frames and events until `done` holds; false after `limitMs`.
bool Spin(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        engine::FrameLoop::Instance().Frame();
        QCoreApplication::processEvents();
    }
    return true;
}

/// The process's resident memory in MB (Linux).
double ResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

/// Frame times in ms as counters named `prefix` and: max, p99, median and how many took over 16.
void CountFrames(benchmark::State& state, std::vector<double> frames, const std::string& prefix) {
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double share) {
        return frames[std::min(frames.size() - 1, static_cast<std::size_t>(share * frames.size()))];
    };
    state.counters[prefix + "frames"] = static_cast<double>(frames.size());
    state.counters[prefix + "max_frame_ms"] = frames.back();
    state.counters[prefix + "p99_frame_ms"] = at(0.99);
    state.counters[prefix + "median_frame_ms"] = at(0.5);
    state.counters[prefix + "over_16ms"] =
        static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 16.0));
}

void Paint(QWidget* root) {
    QImage image(root->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    root->render(&painter);
}

/// The server of the run, and the offers it holds.
class Server {
public:
    bool Start() {
        mPort = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(20000));
        mProcess.setProgram(QStringLiteral(KORVANA_LOBBYD_PATH));
        mProcess.setArguments(
            {"--port", QString::number(mPort), "--db", mDirectory.filePath("lobby.sqlite"),
             "--salt", BuildSettings::Current().mDeviceProofSalt, "--rate-limit", "0",
             "--max-offers-per-seller", QString::number(kOffers), "--log-level", "error"});
        mProcess.setStandardOutputFile(QProcess::nullDevice());
        mProcess.setStandardErrorFile(QProcess::nullDevice());
        mProcess.start();
        return mProcess.waitForStarted() && Fill();
    }
    ~Server() {
        mProcess.kill();
        mProcess.waitForFinished();
    }
    int Port() const { return mPort; }

private:
    /// Lists the offers through one seller, a batch at a time; the server may still be binding
    /// its port at first.
    bool Fill() {
        engine::NetworkClient client;
        bool connected = false;
        bool loggedIn = false;
        int listed = 0;
        client.SetConnectedHandler([&] { connected = true; });
        client.RegisterHandler(protocol::EnumRpc::GetUserInfo,
                               [&](protocol::Reader&) { loggedIn = true; });
        client.RegisterHandler(protocol::EnumRpc::MarketItemAdd,
                               [&](protocol::Reader&) { ++listed; });
        for (int attempt = 0; attempt < 20 && !connected; ++attempt) {
            client.Connect("127.0.0.1", static_cast<std::uint16_t>(mPort));
            Spin([&] { return connected; }, 250);
        }
        protocol::messages::GetUserInfoRequest login{.version = NetworkableConfig::Version,
                                                     .deviceId = "bench-seller"};
        login.deviceProof =
            GameManager::GetMd5Hash(BuildSettings::Current().mDeviceProofSalt + "bench-seller")
                .toStdString();
        protocol::Writer out;
        if (!connected || !login.Write(out) || !client.Send(out) ||
            !Spin([&] { return loggedIn; })) {
            return false;
        }
        for (int sent = 0; sent < kOffers;) {
            for (int i = 0; i < kListingBatch && sent < kOffers; ++i, ++sent) {
                protocol::messages::MarketItemAddRequest add;
                add.offer.mMight = 1000 + sent * 7919LL % 90000000;
                add.offer.mPrice = 1 + sent % 5000;
                add.offer.mVip = sent % 13;
                add.offer.mArmyT1Infantry = sent * 37;
                add.offer.mArmyT4Cavalery = sent * 11;
                add.offer.mFood = sent * 123457LL;
                add.offer.mGem = sent % 9000;
                add.offer.mInfo = "Castle " + std::to_string(sent);
                if (!add.Write(out) || !client.Send(out)) {
                    return false;
                }
            }
            if (!Spin([&] { return listed == sent; })) {
                return false;
            }
        }
        return true;
    }

    QTemporaryDir mDirectory;
    QProcess mProcess;
    int mPort = 0;
};

Server* sServer = nullptr;

/// The app, logged in to the server, with its buyer list not yet opened.
std::unique_ptr<Scene> LoggedInApp() {
    BuildSettings::Current().mLobbyServerHost = QStringLiteral("127.0.0.1");
    BuildSettings::Current().mLobbyBasePort = sServer->Port();
    auto scene = std::make_unique<Scene>();
    engine::FrameLoop::Instance().Frame();
    if (!Spin([] { return Korvana::sLobbyConnection != nullptr; })) {
        return nullptr;
    }
    Paint(scene->Root());
    return scene;
}

void BM_OpenExchangeToFirstTilePainted(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Scene> scene = LoggedInApp();
        if (!scene) {
            state.SkipWithError("the app did not log in");
            return;
        }
        GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
        state.ResumeTiming();
        GuiWindow::Instance->SelectPage(buyer);
        if (!Spin([buyer] { return !buyer->ShownRecords().empty(); })) {
            state.SkipWithError("no tile came");
            return;
        }
        Paint(scene->Root());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenExchangeToFirstTilePainted)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ScrollThrough200Tiles(benchmark::State& state) {
    std::vector<double> frames;
    std::vector<double> work;
    double walkMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Scene> scene = LoggedInApp();
        if (!scene) {
            state.SkipWithError("the app did not log in");
            return;
        }
        GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
        GuiWindow::Instance->SelectPage(buyer);
        Spin([buyer] { return !buyer->ShownRecords().empty(); });
        QScrollBar* bar = buyer->Object()->findChild<QScrollArea*>()->horizontalScrollBar();
        state.ResumeTiming();
        QElapsedTimer walk;
        walk.start();
        // A frame as the app's 16 ms timer runs it, then the window painted; the row scrolls on
        // by 24 units a frame while the walk keeps two screens loaded ahead within its request
        // budget.
        while (buyer->ShownRecords().size() < kScrollTiles && walk.elapsed() < kWalkLimitMs) {
            QElapsedTimer frame;
            frame.start();
            bar->setValue(bar->value() + 24);
            engine::FrameLoop::Instance().Frame();
            QCoreApplication::processEvents();
            work.push_back(static_cast<double>(frame.nsecsElapsed()) / 1e6);
            Paint(scene->Root());
            const qint64 spentNs = frame.nsecsElapsed();
            frames.push_back(static_cast<double>(spentNs) / 1e6);
            QThread::usleep(
                static_cast<unsigned long>(std::max<qint64>(0, 16'000'000 - spentNs) / 1000));
        }
        walkMs += static_cast<double>(walk.elapsed());
        if (buyer->ShownRecords().size() < kScrollTiles) {
            const std::string why =
                "the walk brought " + std::to_string(buyer->ShownRecords().size()) +
                " tiles in five minutes (scrolled to " + std::to_string(bar->value()) + " of " +
                std::to_string(bar->maximum()) + ")";
            state.SkipWithError(why.c_str());
            return;
        }
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    CountFrames(state, frames, "");
    // The frame's own work (the walk, cards bound, layout) without the window's paint.
    std::sort(work.begin(), work.end());
    state.counters["max_step_ms"] = work.back();
    state.counters["p99_step_ms"] = work[std::min(work.size() - 1, work.size() * 99 / 100)];
    state.counters["walk_ms_per_200_offers"] = walkMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScrollThrough200Tiles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TenThousandLoadedOffers(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<Scene> scene = LoggedInApp();
        if (!scene) {
            state.SkipWithError("the app did not log in");
            return;
        }
        GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
        // This one measures the row, not the pace: neither the server nor the app limits it.
        buyer->mRequests->SetBudget(MarketRequestBudget(0, 0));
        QScrollBar* bar = buyer->Object()->findChild<QScrollArea*>()->horizontalScrollBar();
        const double before = ResidentMb();
        GuiWindow::Instance->SelectPage(buyer);
        // The player keeps the row at its end until every offer is loaded; the window is painted
        // now and then, as a screen would be.
        QElapsedTimer load;
        load.start();
        int frame = 0;
        if (!Spin(
                [&] {
                    bar->setValue(bar->maximum());
                    if (++frame % 64 == 0) {
                        Paint(scene->Root());
                    }
                    return buyer->mIsLastItemLoaded;
                },
                static_cast<int>(kWalkLimitMs))) {
            state.SkipWithError("the walk did not reach the end");
            return;
        }
        Paint(scene->Root());
        const double after = ResidentMb();
        state.counters["loaded_offers"] = static_cast<double>(buyer->ShownRecords().size());
        state.counters["rss_before_mb"] = before;
        state.counters["rss_growth_mb"] = after - before;
        state.counters["cards_made"] = buyer->mRow->CardsMade();
        state.counters["load_s"] = static_cast<double>(load.elapsed()) / 1000.0;

        // Across the row of 10,000 from its start, with a jump far away now and then.
        bar->setValue(0);
        std::vector<double> frames;
        for (int i = 0; i < kRowFrames; ++i) {
            QElapsedTimer one;
            one.start();
            if (i % 150 == 149) {
                bar->setValue(
                    static_cast<int>(QRandomGenerator::global()->bounded(bar->maximum())));
            } else {
                bar->setValue(bar->value() + kRowStep);
            }
            engine::FrameLoop::Instance().Frame();
            QCoreApplication::processEvents();
            Paint(scene->Root());
            const qint64 spentNs = one.nsecsElapsed();
            frames.push_back(static_cast<double>(spentNs) / 1e6);
            QThread::usleep(
                static_cast<unsigned long>(std::max<qint64>(0, 16'000'000 - spentNs) / 1000));
        }
        CountFrames(state, frames, "row_");
        state.counters["cards_made_after_scrolling"] = buyer->mRow->CardsMade();
        scene.reset();
    }
}
BENCHMARK(BM_TenThousandLoadedOffers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    engine::Settings::Open(directory.filePath("bench.ini"));
    Server server;
    if (!server.Start()) {
        fprintf(stderr, "korvana-lobbyd did not start or take the offers\n");
        return 1;
    }
    sServer = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
