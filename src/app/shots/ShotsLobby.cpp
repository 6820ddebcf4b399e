/*
 * Runs a korvana-lobbyd process on a loopback port, logs the app in to it and lists offers on it
 * as players with connections of their own. Online calls Start, which calls Launch with random
 * base ports until the server's log says it is listening. The port that worked is kept in
 * mBasePort, which Online and ListOffer read. ListOffer does not start the server, so Online has
 * to come first. When Start, Online or ListOffer fails, the reason is left in mError through Fail.
 */
#include "app/shots/ShotsLobby.h"

#include "controller/Korvana.h"
#include "engine/FrameLoop.h"
#include "engine/net/NetworkClient.h"
#include "exchange/model/MarketItem.h"
#include "lobby/NetworkableConfig.h"
#include "protocol/messages/GetUserInfo.h"
#include "protocol/messages/MarketItemAdd.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

namespace {
// Applies to each wait on its own: one launch can spend it on the process start, again on the log
// line and again on the end after a kill, 15 seconds in all.
constexpr int kStartLimitMs = 5000;
constexpr int kLaunchAttempts = 5;
/// Base ports are drawn from here, clear of the usual service ports.
constexpr int kFirstPort = 20000;
// bounded() leaves out its upper end, so base ports run from 20000 to 39999.
constexpr int kPortRange = 20000;

QString LogPath(const QTemporaryDir& directory) {
    return directory.filePath(QStringLiteral("lobbyd.log"));
}
// A log that cannot be opened, as before the first launch, reads as empty, so Launch then starts
// looking at position 0.
QString ReadLog(const QTemporaryDir& directory) {
    QFile log(LogPath(directory));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
} // namespace

ShotsLobby& ShotsLobby::Instance() {
    static ShotsLobby lobby;
    return lobby;
}

// The process has to be gone before the members are destroyed: mDirectory goes after mProcess and
// takes the server's database and log with it.
ShotsLobby::~ShotsLobby() {
    if (mProcess.state() != QProcess::NotRunning) {
        mProcess.kill();
        mProcess.waitForFinished(kStartLimitMs);
    }
}

bool ShotsLobby::Fail(const QString& why) {
    mError = why;
    return false;
}

// The condition is tested before the deadline, so one that already holds returns true whatever the
// limit. This blocks the main thread, so the loop itself has to run the frames and events that can
// make `done` true; the short sleep keeps it from spinning.
bool ShotsLobby::WaitUntil(const std::function<bool()>& done, int limitMs) {
    const QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        engine::FrameLoop::Instance().Frame();
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

bool ShotsLobby::Start() {
    if (mProcess.state() == QProcess::Running) {
        return true;
    }
    if (!mDirectory.isValid()) {
        return Fail(QStringLiteral("no temporary folder for the shots' lobby server"));
    }
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/korvana-lobbyd");
    if (!QFile::exists(program)) {
        return Fail(QStringLiteral("the exchange's shots need korvana-lobbyd beside korvana (%1)")
                        .arg(program));
    }
    QFile salt(mDirectory.filePath(QStringLiteral("salt")));
    if (!salt.open(QIODevice::WriteOnly) ||
        salt.write(BuildSettings::Current().mDeviceProofSalt.toUtf8()) < 0) {
        return Fail(QStringLiteral("cannot write the salt file of the shots' lobby server"));
    }
    // Closing writes out the buffered salt, so the file is complete before the server reads it.
    // ListOffer mixes the same salt into its device proof.
    salt.close();
    mProcess.setProgram(program);
    mProcess.setStandardOutputFile(QProcess::nullDevice());
    // Appending keeps the output of earlier attempts, which is why Launch notes the log's length
    // before it starts the server.
    mProcess.setStandardErrorFile(LogPath(mDirectory), QIODevice::Append);
    // Another process may hold the ports drawn: the server then ends at once and others are tried.
    for (int attempt = 0; attempt < kLaunchAttempts; ++attempt) {
        if (Launch(kFirstPort +
                   static_cast<int>(QRandomGenerator::global()->bounded(kPortRange)))) {
            return true;
        }
    }
    // Only the last line of the trimmed log goes into the error.
    return Fail(QStringLiteral("korvana-lobbyd did not start for the shots: %1")
                    .arg(ReadLog(mDirectory).trimmed().section('\n', -1)));
}

bool ShotsLobby::Launch(int basePort) {
    // A "listening on" from an earlier launch must not count, so the search begins where the log
    // ended before this one.
    const qsizetype logStart = ReadLog(mDirectory).size();
    mProcess.setArguments(
        {QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
         QString::number(basePort), QStringLiteral("--db"),
         mDirectory.filePath(QStringLiteral("lobby.sqlite")), QStringLiteral("--salt-file"),
         mDirectory.filePath(QStringLiteral("salt")), QStringLiteral("--rate-limit"),
         QStringLiteral("0")});
    mProcess.start();
    if (!mProcess.waitForStarted(kStartLimitMs)) {
        return false;
    }
    const QDeadlineTimer deadline(kStartLimitMs);
    while (!deadline.hasExpired()) {
        if (ReadLog(mDirectory).mid(logStart).contains(QStringLiteral("listening on"))) {
            mBasePort = basePort;
            return true;
        }
        // Paces the loop at about 10 ms a turn and gives up early when the server has ended by
        // itself.
        if (mProcess.waitForFinished(10)) {
            return false;
        }
    }
    // The old process must have ended before the next attempt, since QProcess does not start while
    // one is running.
    mProcess.kill();
    mProcess.waitForFinished(kStartLimitMs);
    return false;
}

bool ShotsLobby::Online(Korvana& korvana) {
    // The flag alone is not enough: the connection may have dropped since the login, and then the
    // app logs in again.
    if (mIsOnline && Korvana::sLobbyConnection) {
        return true;
    }
    if (!Start()) {
        return false;
    }
    BuildSettings& settings = BuildSettings::Current();
    settings.mLobbyServerHost = QStringLiteral("127.0.0.1");
    settings.mLobbyBasePort = mBasePort;
    korvana.OnLobbyLoaded(26);
    if (!WaitUntil([] { return Korvana::sLobbyConnection != nullptr; })) {
        korvana.StayOffline();
        return Fail(QStringLiteral("the app did not log in to the shots' lobby server"));
    }
    mIsOnline = true;
    return true;
}

// Does nothing unless Online succeeded before. The server keeps running, so the next Online only
// has to log in.
void ShotsLobby::Offline(Korvana& korvana) {
    if (mIsOnline) {
        mIsOnline = false;
        korvana.StayOffline();
    }
}

bool ShotsLobby::ListOffer(const QString& device, const MarketItem& offer) {
    if (mProcess.state() != QProcess::Running) {
        return Fail(QStringLiteral("the shots' lobby server is not running"));
    }
    // The exchange is a chain of replies: connecting sends the login, its reply sends the offer,
    // and the reply to that settles the result. Listed and Failed are the two steps that end the
    // wait.
    engine::NetworkClient client;
    enum class Step { Connecting, LoggingIn, Listing, Listed, Failed } step = Step::Connecting;
    protocol::Writer out;
    client.SetConnectedHandler([&] {
        protocol::messages::GetUserInfoRequest login;
        login.version = NetworkableConfig::Version;
        login.deviceId = device.toStdString();
        login.deviceProof =
            GameManager::GetMd5Hash(BuildSettings::Current().mDeviceProofSalt + device)
                .toStdString();
        step = login.Write(out) && client.Send(out) ? Step::LoggingIn : Step::Failed;
    });
    client.SetDisconnectedHandler([&] { step = Step::Failed; });
    client.RegisterHandler(protocol::EnumRpc::GetUserInfo, [&](protocol::Reader&) {
        step = offer.WriteAdd(out) && client.Send(out) ? Step::Listing : Step::Failed;
    });
    client.RegisterHandler(protocol::EnumRpc::MarketItemAdd, [&](protocol::Reader& in) {
        const auto reply = protocol::messages::MarketItemAddReply::Read(in);
        // A reply that cannot be read and one with a negative slot both count as not listed; slot
        // 0 is a valid place.
        step = reply && reply->slot >= 0 ? Step::Listed : Step::Failed;
    });
    client.RegisterHandler(protocol::EnumRpc::BadCommand,
                           [&](protocol::Reader&) { step = Step::Failed; });
    if (!client.Connect("127.0.0.1", static_cast<std::uint16_t>(mBasePort))) {
        return Fail(QStringLiteral("cannot reach the shots' lobby server"));
    }
    const bool answered = WaitUntil([&] { return step == Step::Listed || step == Step::Failed; });
    client.Disconnect();
    if (!answered || step != Step::Listed) {
        return Fail(QStringLiteral("the shots' lobby server did not list an offer"));
    }
    return true;
}
