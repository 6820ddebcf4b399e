/*
 * Runs the lobby server as a child process and learns its state from the log file it writes. Start
 * picks the ports and has to come before Restart, which reuses them. Both go through Launch, which
 * marks the end of the log, starts the process and polls the new part until the server says it
 * listens. Kill and Terminate signal a running process and then wait, within limits, for its exit.
 */
#include "LobbydProcess.h"

#include "LobbyAppTest.h"

#include <QFile>
#include <chrono>

namespace lobbytest {

namespace {
constexpr int kStartLimitMs = 5000;
constexpr int kExitLimitMs = 3000;
} // namespace

LobbydProcess::LobbydProcess(QString salt, int timeoutMs, QStringList options)
    : mSalt(std::move(salt)), mTimeoutMs(timeoutMs), mOptions(std::move(options)) {
    mProcess.setProgram(QStringLiteral(KORVANA_LOBBYD_PATH));
    mProcess.setStandardOutputFile(QProcess::nullDevice());
    // Appending keeps the text of earlier runs, so the offset in mLogStart stays valid across
    // restarts.
    mProcess.setStandardErrorFile(mDirectory.filePath(QStringLiteral("lobbyd.log")),
                                  QIODevice::Append);
}

LobbydProcess::~LobbydProcess() {
    Kill();
}

bool LobbydProcess::Start() {
    // Another process may take the ports between the check and the server's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        mBasePort = FreeBasePort();
        if (Launch()) {
            return true;
        }
    }
    return false;
}

bool LobbydProcess::Restart() {
    return Launch();
}

bool LobbydProcess::Launch() {
    // Taken before the start; otherwise the "listening on" line of an earlier run would end the
    // wait below at once.
    mLogStart = Log().size();
    mProcess.setArguments(QStringList{"--bind", "127.0.0.1", "--port", QString::number(mBasePort),
                                      "--db", DatabasePath(), "--salt", mSalt, "--timeout-ms",
                                      QString::number(mTimeoutMs), "--rate-limit", "0"} +
                          mOptions);
    mProcess.start();
    if (!mProcess.waitForStarted(kStartLimitMs)) {
        return false;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartLimitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (LogSinceStart().contains(QStringLiteral("listening on"))) {
            return true;
        }
        // Waiting on the other process: returns early when it ends (a port already taken).
        if (mProcess.state() == QProcess::NotRunning || mProcess.waitForFinished(10)) {
            return false;
        }
    }
    // Still running but silent for the whole limit: it is ended here so that the next Launch does
    // not meet a running process.
    Kill();
    return false;
}

void LobbydProcess::Kill() {
    if (mProcess.state() != QProcess::NotRunning) {
        mProcess.kill();
        WaitForExit();
    }
}

void LobbydProcess::Terminate() {
    if (mProcess.state() != QProcess::NotRunning) {
        mProcess.terminate();
        WaitForExit();
    }
}

// A process that outlasts the first 3 seconds is killed, so the wait can take up to 6 seconds.
void LobbydProcess::WaitForExit() {
    if (!mProcess.waitForFinished(kExitLimitMs)) {
        mProcess.kill();
        mProcess.waitForFinished(kExitLimitMs);
    }
}

QString LobbydProcess::Log() const {
    QFile log(mDirectory.filePath(QStringLiteral("lobbyd.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace lobbytest
