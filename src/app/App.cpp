/*
 * Takes the app from its command line to the running event loop and back down. ParseCommandLine
 * puts the lobby and store values straight into BuildSettings and returns the rest as options. The
 * constructor opens the settings store and then builds the scene, and Run puts a view on the
 * scene's root and enters the loop. The view depends on the scene, so wherever both go, the view
 * goes first; the store is closed last.
 */
#include "app/App.h"

#include "app/Scene.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/ScaledView.h"
#include "engine/Settings.h"
#include "gui/ScreenMetrics.h"
#include "shell/BuildSettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
/// Ends the app once the widget it watches has been painted: the paint finishes first, then the
/// event loop returns.
class ExitAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    // A filter sees the event before the widget does, so quitting is left to a zero timer, which
    // fires once control is back in the event loop. The base class returns false, which lets the
    // paint go on to the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// The caller acts on mAction: for Fail, mText holds the message. Values enter BuildSettings as
// they are read, so a failure at a later option leaves the earlier ones set.
engine::ParsedCommandLine<AppOptions> App::ParseCommandLine(const QStringList& arguments) {
    engine::ParsedCommandLine<AppOptions> parsed;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Korvana, the Tavrenor companion.\n\n"
        "Language: the first start takes the system's language when the app has it, else\n"
        "English. Choose another in the app, from the list at the foot of the left panel or\n"
        "with the globe on the narrow rail beside the filter panel; the choice is kept in the\n"
        "settings store (key Language) for the next start."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Settings store file (INI)."),
                                      QStringLiteral("PATH"));
    const QCommandLineOption shots(QStringLiteral("shots"),
                                   QStringLiteral("Render every page to DIR/<page>.png and exit."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption host(QStringLiteral("lobby-host"),
                                  QStringLiteral("Lobby server address."), QStringLiteral("ADDR"));
    const QCommandLineOption port(QStringLiteral("lobby-port"),
                                  QStringLiteral("Lobby base port (attempts use it and the next)."),
                                  QStringLiteral("PORT"));
    const QCommandLineOption timeout(QStringLiteral("lobby-timeout-ms"),
                                     QStringLiteral("Lobby disconnect timeout in milliseconds."),
                                     QStringLiteral("MS"));
    const QCommandLineOption store(QStringLiteral("store-url"),
                                   QStringLiteral("The app's page in the platform app store."),
                                   QStringLiteral("URL"));
    const QCommandLineOption windowSize(
        QStringLiteral("window-size"),
        QStringLiteral("The window's size in logical pixels (default 1280x720, or the screen's\n"
                       "when smaller). Below 1280x720 the pages are laid out for a phone."),
        QStringLiteral("WIDTHxHEIGHT"));
    const QCommandLineOption firstPaint(
        QStringLiteral("exit-after-first-paint"),
        QStringLiteral("End once the window has been painted the first time."));
    parser.addOptions({settings, shots, host, port, timeout, store, windowSize, firstPaint});
    // The options have to be registered before this call. Any action other than Run ends the parse
    // here, before BuildSettings is touched.
    parsed.mAction = engine::ParseStandardOptions(parser, arguments, parsed.mText);
    if (parsed.mAction != engine::CommandLineAction::Run) {
        return parsed;
    }
    BuildSettings& build = BuildSettings::Current();
    // An option that was not given counts as success and leaves `target` at its present value.
    // Otherwise the text must be a whole number within the limits, both included: "--lobby-port
    // 70000" returns false with "--lobby-port must be a number from 1 to 65534".
    auto number = [&](const QCommandLineOption& option, int& target, int low, int high) {
        if (!parser.isSet(option)) {
            return true;
        }
        bool ok = false;
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < low || value > high) {
            parsed.mText = QStringLiteral("--%1 must be a number from %2 to %3")
                               .arg(option.names().first())
                               .arg(low)
                               .arg(high);
            return false;
        }
        target = value;
        return true;
    };
    // The base port ends at 65534 because the port after it is used too, and 65535 is the highest
    // there is. The test stops at the first failure, so mText names that option.
    if (!number(port, build.mLobbyBasePort, 1, 65534) ||
        !number(timeout, build.mLobbyTimeoutMs, 100, 600000)) {
        parsed.mAction = engine::CommandLineAction::Fail;
        return parsed;
    }
    if (parser.isSet(host)) {
        build.mLobbyServerHost = parser.value(host);
    }
    if (parser.isSet(store)) {
        build.mStoreUrl = parser.value(store);
    }
    // The salt stays off the command line, where other users of the machine could read it.
    if (const QByteArray salt = qgetenv("KORVANA_DEVICE_PROOF_SALT"); !salt.isEmpty()) {
        build.mDeviceProofSalt = QString::fromUtf8(salt);
    }
    if (parser.isSet(windowSize)) {
        // "1280x720" gives two sides. "1280", or "1280X720" with a capital X, gives one part;
        // `wide` and `high` then stay false and the check below rejects the input.
        const QStringList sides = parser.value(windowSize).split(u'x');
        bool wide = false;
        bool high = false;
        const QSize size =
            sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
        if (!wide || !high || size.width() < 320 || size.height() < 240 || size.width() > 7680 ||
            size.height() > 4320) {
            parsed.mText = QStringLiteral("--window-size must be WIDTHxHEIGHT, from 320x240 to "
                                          "7680x4320, not %1")
                               .arg(engine::QuotedInput(parser.value(windowSize)));
            parsed.mAction = engine::CommandLineAction::Fail;
            return parsed;
        }
        parsed.mOptions.mWindowSize = size;
    }
    // An option that was not given yields an empty string, which the constructor and WindowSize()
    // take as not set.
    parsed.mOptions.mSettingsPath = parser.value(settings);
    parsed.mOptions.mShotsDirectory = parser.value(shots);
    parsed.mOptions.mExitAfterFirstPaint = parser.isSet(firstPaint);
    return parsed;
}

App::App(const AppOptions& options) : mOptions(options) {
    // The shots run on a store in a temporary folder, so they neither depend on the user's
    // settings nor change them; a settings path given along with the shots is not used. The folder
    // is a member because QTemporaryDir deletes it when destroyed.
    if (options.mShotsDirectory.isEmpty()) {
        engine::Settings::Open(options.mSettingsPath);
    } else {
        mShotsSettings = std::make_unique<QTemporaryDir>();
        engine::Settings::Open(mShotsSettings->filePath(QStringLiteral("settings.ini")));
    }
    engine::Input::Instance().InstallFilter();
    // Built last, with the store already open. WindowSize() reads mOptions, which the initialiser
    // list has set by now.
    mScene = std::make_unique<Scene>(ScreenMetrics::ForWindow(WindowSize()));
}

App::~App() {
    // The timer stops first, so that no frame starts while the view and the scene are being taken
    // down.
    engine::FrameLoop::Instance().StopTimer();
    mView.reset();
    mScene.reset();
    engine::Settings::Close();
}

// Leaves the app without a view; Run() is what creates one.
void App::RebuildScene(QSize windowSize) {
    mView.reset();
    // Assigning the new scene directly would build it while the old one still exists. Dropping the
    // old one first keeps the two apart, which matters for pages that are singletons.
    mScene.reset();
    mScene = std::make_unique<Scene>(ScreenMetrics::ForWindow(windowSize));
}

// A size from the command line wins, even for the shots and when it is larger than the screen.
QSize App::WindowSize() const {
    if (!mOptions.mWindowSize.isEmpty()) {
        return mOptions.mWindowSize;
    }
    // The shots take the design size whatever screen they run on (offscreen, one of 800 x 600).
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!mOptions.mShotsDirectory.isEmpty() || !screen) {
        return ScreenMetrics::kDesignSize;
    }
    // Each side is limited on its own: a design size of 1280x720 on a screen with 1600x680
    // available gives 1280x680.
    return ScreenMetrics::kDesignSize.boundedTo(screen->availableSize());
}

int App::Run() {
    mView = std::make_unique<engine::ScaledView>(mScene->Root());
    mView->setWindowTitle(QStringLiteral("Korvana"));
    mView->resize(WindowSize());
    if (mOptions.mExitAfterFirstPaint) {
        // Installed before show(), so the first paint cannot be missed. It sits on the viewport,
        // which receives the paint events of a scrolling view, and the view owns the filter.
        mView->viewport()->installEventFilter(new ExitAfterPaint(mView.get()));
    }
    mView->show();
    // One frame runs by hand, so the first one does not wait for the timer.
    engine::FrameLoop::Instance().Frame();
    engine::FrameLoop::Instance().StartTimer(16);
    return QApplication::exec();
}
