#pragma once
// The review shots' own lobby server, for the shots of the exchange: the korvana-lobbyd that lies
// beside the korvana binary, started at the first shot that needs it on a loopback port pair with
// a temporary database, and stopped at the end of the run. Offers are listed on it by players of
// the shots' own (ListOffer); the app logs in to it for the shots that want it online and drops
// the connection again for the others. Everything waits in real time with a limit of a few
// seconds: a server that does not start or answer makes the call fail with Error() saying why,
// never hang. Main thread only.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class Korvana;
class MarketItem;

class ShotsLobby {
public:
    /// The one of this run.
    static ShotsLobby& Instance();
    /// Stops the server.
    ~ShotsLobby();

    /// The app logged in to the shots' server (started the first time); false when it could not
    /// be, with Error() saying why.
    bool Online(Korvana& korvana);
    /// The app offline again, as the other shots are taken.
    void Offline(Korvana& korvana);
    /// Lists `offer` on the running server as the player with device id `device` (a made-up id
    /// for another seller, or engine::DeviceId() for the app's own player); false, with Error(),
    /// when the server did not list it.
    bool ListOffer(const QString& device, const MarketItem& offer);
    const QString& Error() const { return mError; }
    /// Fails the shot being taken, with `why` as its error; returns false.
    bool Fail(const QString& why);

    /// Runs frames and the events they post until `done` holds; false after `limitMs`.
    static bool WaitUntil(const std::function<bool()>& done, int limitMs = 5000);

private:
    ShotsLobby() = default;
    bool Start();
    bool Launch(int basePort);

    QTemporaryDir mDirectory;
    QProcess mProcess;
    int mBasePort = 0;
    bool mIsOnline = false;
    QString mError;
};
