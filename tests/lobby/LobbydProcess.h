#pragma once
// The real korvana-lobbyd as a child process of the test, on two loopback ports with its own
// database, a short peer timeout and no rate limit. Its log goes to a file the test can read.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

namespace lobbytest {

class LobbydProcess {
public:
    /// `salt` is the device-proof salt the app's build settings use; `options` follow the
    /// fixture's own ("--bump-cooldown-seconds", "0").
    LobbydProcess(QString salt, int timeoutMs, QStringList options = {});
    /// Kills the server if it still runs.
    ~LobbydProcess();
    LobbydProcess(const LobbydProcess&) = delete;
    LobbydProcess& operator=(const LobbydProcess&) = delete;

    /// Starts the server on a free port pair (trying a few) and waits until it listens; false
    /// when it never did.
    bool Start();
    /// Starts it again on the ports and database of the last start.
    bool Restart();
    /// Ends the server with SIGKILL: its peers hear nothing.
    void Kill();
    /// Ends the server with SIGTERM: it tells its peers it is going.
    void Terminate();

    std::uint16_t BasePort() const { return mBasePort; }
    /// The server's database file (operator commands work on it).
    QString DatabasePath() const { return mDirectory.filePath(QStringLiteral("lobby.sqlite")); }
    /// Everything the server logged, over all its starts.
    QString Log() const;
    /// What the server logged since its last start.
    QString LogSinceStart() const { return Log().mid(mLogStart); }

private:
    bool Launch();
    void WaitForExit();

    QTemporaryDir mDirectory;
    QString mSalt;
    int mTimeoutMs;
    QStringList mOptions;
    QProcess mProcess;
    std::uint16_t mBasePort = 0;
    qsizetype mLogStart = 0;
};

} // namespace lobbytest
