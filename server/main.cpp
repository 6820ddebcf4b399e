// korvana-lobbyd: reads its settings, opens the database and serves until SIGINT or SIGTERM.

#include "server/Features.h"
#include "server/LobbyServer.h"
#include "server/OpenStores.h"
#include "server/ServerConfig.h"
#include "server/arena/ArenaHeroes.h"
#include "server/operator/OperatorCommands.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/SqliteToPostgres.h"
#include "server/translations/ShippedTexts.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

/// The server a stop signal stops; set before the handlers are installed.
server::LobbyServer* gLobby = nullptr;

// Runs in signal context, so LobbyServer::RequestStop must stay async-signal-safe. The signal's
// number is ignored because both signals ask for the same stop.
void RequestStop(int) {
    gLobby->RequestStop();
}

void InstallSignalHandlers() {
    // The braces zero the flags, so SA_RESTART is unset and a blocking call the signal interrupts
    // may return with EINTR instead of resuming.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A file size limit then fails the write, which the stores answer with InnerError, instead of
    // ending the server.
    signal(SIGXFSZ, SIG_IGN);
}

/// The database as a log line may name it: a connection string without its password.
std::string DatabaseLabel(const server::ServerConfig& config) {
    return server::PgConnection::IsConnectionString(config.databasePath)
               ? server::PgConnection::Describe(config.databasePath)
               : config.databasePath;
}

/// Copies the SQLite database the command line names into its PostgreSQL one; the process's exit
/// status.
int CopyFromSqlite(const server::ParsedCommandLine& parsed) {
    // Warnings and errors go to stderr through the logger and the row counts to stdout, so the two
    // can be redirected apart.
    const server::ServerConfig& config = parsed.config;
    server::Logger logger(std::cerr, config.logLevel);
    for (const std::string& warning : parsed.warnings) {
        logger.Warn(warning);
    }
    const auto copied =
        server::SqliteToPostgres::Copy(parsed.copySource, config.databasePath, &logger);
    if (!copied) {
        logger.Error("cannot copy " + parsed.copySource + ": " + copied.Error().why +
                     "; nothing was written");
        return 1;
    }
    std::cout << "copied " << parsed.copySource << " into " << DatabaseLabel(config) << ":\n";
    for (const server::CopiedRows& table : *copied) {
        std::cout << "  " << table.table << ": " << table.rows << " rows\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const server::ParsedCommandLine parsed =
        server::ParseCommandLine(args, [](const char* name) { return std::getenv(name); });
    // Actions that end at once return their exit status here: 0 for help and version, 2 for a
    // refused command line, and the function's own status for an operator command or the copy.
    // Only Run goes on to the server below.
    switch (parsed.action) {
    case server::ParsedCommandLine::Action::ShowHelp:
        std::cout << server::HelpText();
        return 0;
    case server::ParsedCommandLine::Action::ShowVersion:
        std::cout << server::VersionText();
        return 0;
    case server::ParsedCommandLine::Action::Fail:
        std::cerr << "korvana-lobbyd: " << parsed.error << "\nTry 'korvana-lobbyd --help'.\n";
        return 2;
    case server::ParsedCommandLine::Action::Operate:
        return server::RunOperatorCommand(parsed.command, parsed.config, std::cout, std::cerr);
    case server::ParsedCommandLine::Action::CopyFromSqlite:
        return CopyFromSqlite(parsed);
    case server::ParsedCommandLine::Action::Run:
        break;
    }
    const server::ServerConfig& config = parsed.config;
    server::Logger logger(std::cerr, config.logLevel);
    for (const std::string& warning : parsed.warnings) {
        logger.Warn(warning);
    }

    std::string error;
    // The heroes and texts are read before the database is opened, so a bad file ends the start
    // before a store is touched.
    const std::optional<server::ArenaHeroes> heroes =
        server::LoadArenaHeroes(config.heroesFile, error);
    if (!heroes) {
        logger.Error(error);
        return 1;
    }
    const std::optional<server::ShippedTexts> texts =
        server::ShippedTexts::Load(config.textsDir, error);
    if (!texts) {
        logger.Error(error);
        return 1;
    }
    const auto stores = server::OpenStores(config, &logger, error);
    // The test stops at missing stores, so background work starts only on opened ones.
    if (!stores || !stores->StartBackgroundWork(error)) {
        logger.Error(error);
        return 1;
    }
    // Declared after the logger, heroes, texts and stores, so it is destroyed before them. Keep
    // that order, since the lobby is built on the logger and the stores' turns.
    server::LobbyServer lobby(config, logger, stores->Turns());
    server::RegisterFeatures(lobby.Handlers(), lobby.Periodic(),
                             {config, logger, stores->Users(), stores->Exchange(), stores->Arena(),
                              *heroes, stores->Reports(), stores->Translations(), *texts});
    // Handlers are registered and the stores attached before Listen, so no peer can reach a lobby
    // still being set up.
    stores->Attach(lobby);
    if (!lobby.Listen(error)) {
        logger.Error(error);
        return 1;
    }
    // Until the handlers are installed just below, a stop signal keeps the effect it had at the
    // process's start, by default ending it at once.
    gLobby = &lobby;
    InstallSignalHandlers();
    // Two ports are named, the base one and the next: a base of 7000 gives 7000 and 7001.
    // DatabaseLabel keeps a connection string's password out of the log.
    logger.Info("listening on " + config.bindAddress + ":" + std::to_string(config.basePort) +
                " and :" + std::to_string(config.basePort + 1) +
                " protocol=" + std::to_string(config.protocolVersion) + " min-client=" +
                std::to_string(config.minClientVersion) + " db=" + DatabaseLabel(config));
    lobby.Run();
    logger.Info("stopped");
    return 0;
}
