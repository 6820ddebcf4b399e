/*
 * Runs the processes that a lobby benchmark measures against and reads their state from outside. A
 * Lobbyd is observed through its log file: waiting for readiness and counting sessions both search
 * that text, so they depend on the exact wording of the server's lines and on the log keeping the
 * lines of earlier runs. The echo server is this same executable started again, which works only
 * if main hands its arguments to EchoServerMain before doing anything else. PostgreSQL clusters
 * are started and stopped through a shell script, and databases are then created over a normal
 * connection.
 */
#include "bench/lobby/BenchServers.h"

#include "server/postgres/PgConnection.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"
#include "transport/EnetPacket.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Set by the SIGTERM handler and read by the echo loop, which does the actual shutdown.
std::atomic<bool> gStopEcho{false};
constexpr std::string_view ListeningLine = " INFO listening on ";

int RunEchoServer(std::uint16_t port) {
    struct sigaction action {};
    action.sa_handler = [](int) { gStopEcho.store(true); };
    sigaction(SIGTERM, &action, nullptr);
    transport::EnetLibrary library;
    std::string error;
    transport::EnetHost host =
        transport::EnetHost::Listen("127.0.0.1", port, 1100, transport::TransportSettings{}, error);
    if (!host) {
        std::fprintf(stderr, "echo server: %s\n", error.c_str());
        return 1;
    }
    while (!gStopEcho.load()) {
        // The wait is capped at 5 ms and its result ignored, so even with no traffic the loop
        // notices the stop flag and lets ENet do its timed work, such as resends.
        pollfd socket{host.SocketDescriptor(), POLLIN, 0};
        ::poll(&socket, 1, 5);
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const transport::EnetPacket packet(event.packet);
                transport::SendReliable(event.peer, packet.Bytes());
            }
        }
        // Sends the queued echoes now; otherwise they could sit until the next service call, up to
        // 5 ms later, and inflate the measured round trip.
        enet_host_flush(host.get());
    }
    return 0;
}

/// How many lines of `log` contain `text`.
long CountLines(const std::string& log, std::string_view text) {
    long count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        ++count;
    }
    return count;
}

} // namespace

std::optional<int> EchoServerMain(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--echo-server") == 0) {
        return RunEchoServer(static_cast<std::uint16_t>(std::stoi(argv[2])));
    }
    return std::nullopt;
}

Lobbyd::Lobbyd(std::vector<std::string> options)
    : mPort(lobbytest::FreeBasePort()), mOptions(std::move(options)) {
    Start();
}

double Lobbyd::WalBytes() const {
    std::error_code ignored;
    const auto size = std::filesystem::file_size(mDirectory.path() / "lobby.sqlite-wal", ignored);
    return ignored ? 0.0 : static_cast<double>(size);
}

// Counts the start before launching, because WaitListening expects one listening line per start:
// after one Restart, mStarts is 2 and the old run's single line is not enough.
void Lobbyd::Start() {
    ++mStarts;
    std::vector<std::string> args{KORVANA_LOBBYD_PATH,
                                  "--port",
                                  std::to_string(mPort),
                                  "--db",
                                  (mDirectory.path() / "lobby.sqlite").string(),
                                  "--max-peers-per-address",
                                  "4000",
                                  "--new-users-per-address-per-hour",
                                  "1000000",
                                  "--new-users-per-minute",
                                  "1000000"};
    args.insert(args.end(), mOptions.begin(), mOptions.end());
    mProcess = std::make_unique<lobbytest::ChildProcess>(args, mDirectory.path() / "lobbyd.log");
}

std::string Lobbyd::Log() const {
    std::ifstream file(mDirectory.path() / "lobbyd.log");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Lobbyd::WaitListening(std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (CountLines(Log(), ListeningLine) >= mStarts) {
            return true;
        }
        std::this_thread::sleep_for(20ms); // waiting on another process, not on a clock
    }
    return false;
}

int Lobbyd::Stop(std::chrono::milliseconds timeout) {
    mProcess->Signal(SIGTERM);
    return mProcess->WaitExit(timeout);
}

// The old process must be gone first: Start builds the new one before its assignment would release
// the old, so both would briefly share the port and database.
void Lobbyd::Restart() {
    mProcess.reset();
    Start();
}

long Lobbyd::Sessions() const {
    // The log is the only view into the process: since the last start, one "connect" line per
    // session begun and one "disconnect" line per session ended (" connect" is not part of
    // " disconnect").
    const std::string log = Log();
    // Earlier runs are cut off because a killed server leaves connects without disconnects. Until
    // a restarted server logs its listening line, this still finds the previous run, so call
    // WaitListening first.
    const std::size_t lastStart = log.rfind(ListeningLine);
    const std::string run = lastStart == std::string::npos ? log : log.substr(lastStart);
    return CountLines(run, " INFO connect peer=") - CountLines(run, " INFO disconnect peer=");
}

// Waits for an exact match sampled every 50 ms, so a count that is only passed through can be
// missed. Callers compare the result with `count` to detect a timeout.
long Lobbyd::WaitForSessions(long count, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    long sessions = Sessions();
    while (sessions != count && Clock::now() < deadline) {
        std::this_thread::sleep_for(50ms); // waiting on another process, not on a clock
        sessions = Sessions();
    }
    return sessions;
}

PgCluster::PgCluster()
    : mFolder(std::filesystem::temp_directory_path() /
              ("korvana-bench-pg-" + std::to_string(getpid()))) {
    mRunning = Run("start");
}

PgCluster::~PgCluster() {
    Run("stop");
}

// Connects to the existing "postgres" database to issue the CREATE. The counter advances even when
// that fails, so a name is not tried twice; the first success returns a string ending in
// "dbname=bench_0".
std::string PgCluster::NewDatabase(std::string& error) {
    if (!mRunning) {
        error = "the PostgreSQL cluster did not start (" + mFolder.string() + ")";
        return {};
    }
    const std::string cluster = "host=" + mFolder.string() + " user=korvana dbname=";
    const auto connection = server::PgConnection::Open(cluster + "postgres", nullptr, error);
    if (!connection) {
        return {};
    }
    // The name is ours, a counter of this process: no outside input reaches the statement.
    const std::string name = "bench_" + std::to_string(mDatabases++);
    const auto made = connection->Exec(("CREATE DATABASE " + name).c_str(), "create a database");
    if (!made) {
        error = made.Error().why;
        return {};
    }
    return cluster + name;
}

bool PgCluster::Run(const char* action) const {
    // The script and the folder are ours: nothing from outside reaches the command.
    const std::string command = std::string(KORVANA_PG_CLUSTER_SCRIPT) + " " + action + " " +
                                mFolder.string() + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// mPort is declared before mProcess, so it is already set when the child's arguments are built.
// Nothing here waits for the child to bind the port.
EchoServer::EchoServer()
    : mPort(lobbytest::FreeBasePort()),
      mProcess({std::filesystem::canonical("/proc/self/exe").string(), "--echo-server",
                std::to_string(mPort)},
               "/dev/null") {}

} // namespace bench
