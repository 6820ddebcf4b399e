#pragma once
// The lobby server's settings and how they are read from the command line and the environment.

#include "protocol/BuildConstants.h"
#include "server/Logger.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The hero content file of this build's app, which the arena reads its heroes from.
std::string DefaultHeroesFile();
/// The folder of this build's shipped text tables (the app's assets/Text).
std::string DefaultTextsDir();

struct ServerConfig {
    std::string bindAddress = "127.0.0.1";
    /// The server listens on this port and the next one.
    std::uint16_t basePort = 5000;
    std::string databasePath = "korvana-lobby.sqlite";
    /// Secret shared with the app's build; never logged.
    std::string deviceProofSalt{protocol::DeviceProofSalt};
    std::int32_t protocolVersion = protocol::Version;
    std::int32_t minClientVersion = protocol::Version;
    /// Connections accepted on each of the two ports.
    std::size_t maxPeers = 4000;
    LogLevel logLevel = LogLevel::Info;
    std::uint32_t timeoutMs = 10000;
    /// Sustained requests per second one peer may send (0: unlimited), and how many it may send at
    /// once after a quiet spell.
    double rateLimit = protocol::ServerRequestsPerSecond;
    double rateBurst = protocol::ServerRequestBurst;
    /// Malformed frames, and requests before login other than the login, after which a peer is
    /// disconnected.
    std::uint32_t maxBadFrames = 8;
    /// A peer refused for its rate budget for this long, without a quiet second, is disconnected.
    std::uint32_t maxBusySeconds = 5;
    /// Replies a peer may leave unacknowledged; its requests beyond them are refused unanswered.
    std::size_t maxUnsentReplies = 256;
    /// Connections one source address may hold on each port (the app opens one on each).
    std::size_t maxPeersPerAddress = 64;
    /// Live offers one seller may have on the exchange at once.
    std::uint32_t maxOffersPerSeller = 10;
    /// An offer is bumped at most once in this many seconds (counted from its listing or last
    /// bump).
    std::uint32_t bumpCooldownSeconds = 3600;
    /// Days an offer is live after its listing or last bump.
    std::uint32_t offerLifetimeDays = 90;
    /// Days an expired offer stays in its seller's own list, to be bumped or deleted, before it is
    /// removed.
    std::uint32_t expiredOfferDays = 30;
    /// The app's hero content file: the arena's heroes and which of them are donate heroes.
    std::string heroesFile = DefaultHeroesFile();
    /// Heroes in an arena lineup.
    int arenaLineupSize = 5;
    /// Counter lineups in one answer of the arena.
    std::size_t arenaAnswerSize = 20;
    /// The app's shipped text tables: which lines can be translated, and what an export starts
    /// from.
    std::string textsDir = DefaultTextsDir();
    /// Reports and research corrections together one user may send in an hour.
    std::uint32_t reportsPerHour = 20;
    /// Translations one user may send in an hour.
    std::uint32_t translationsPerHour = 200;
    /// Reports and corrections together, and translations, all users may send in an hour.
    std::uint32_t allReportsPerHour = 1000;
    std::uint32_t allTranslationsPerHour = 5000;
    /// Users made for new devices: from one address in an hour, and from all in a minute.
    std::uint32_t newUsersPerAddressPerHour = 20;
    std::uint32_t newUsersPerMinute = 60;
    /// Offers the exchange keeps, live and expired, of all sellers together.
    std::uint32_t maxOffers = 100000;
    /// Counter lineups voted on against one enemy lineup.
    std::uint32_t maxCountersPerEnemy = 200;
    /// The database file's size past which writes that would grow it are refused; 0: the disk's.
    std::uint64_t maxDatabaseBytes = std::uint64_t{4} << 30;
};

/// An operator's command on the database file (`korvana-lobbyd reports`, ...), run instead of the
/// server; it works whether a server runs on the file or not.
struct OperatorCommand {
    enum class Kind {
        /// Every report and research correction, newest first.
        ListReports,
        /// Every translation (of `language` when 0 or more), newest first, with its id.
        ListTranslations,
        /// Hides the translation `translationId` from the answers and the exports.
        HideTranslation,
        /// Writes the 11 tables of `language`, shipped lines replaced by accepted translations,
        /// and a review of the changes, into `outputDir`.
        ExportTranslations,
    };
    Kind kind = Kind::ListReports;
    /// The lists as JSON instead of text.
    bool json = false;
    std::int64_t translationId = -1;
    std::int32_t language = -1;
    std::string outputDir;
    /// The export may write into the shipped tables' own folder.
    bool overwriteShipped = false;
};

struct ParsedCommandLine {
    enum class Action { Run, Operate, CopyFromSqlite, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    ServerConfig config;
    /// What to do, for Action::Operate.
    OperatorCommand command;
    /// The SQLite database to copy into the PostgreSQL one of `config.databasePath`, for
    /// Action::CopyFromSqlite.
    std::string copySource;
    /// What was wrong, for Action::Fail.
    std::string error;
    /// What the server should warn about at start (a salt in the process list, the development
    /// salt in use).
    std::vector<std::string> warnings;
};

/// Reads the settings: each flag's environment variable first, then the flags, which win. Flags
/// take their value as the next argument or after '='. "--help" (or "-h") and "--version" stop
/// the reading and ask for their text instead of a run. A first argument that is not a flag names
/// an operator command, followed by its own arguments and flags (see HelpText) and any of the
/// settings. `args` excludes the program name; `environment` returns a variable's value or
/// nullptr.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args,
                                   const std::function<const char*(const char*)>& environment);

/// The --help text: every flag, its variable, its meaning and its default.
std::string HelpText();
/// The --version text: the program's name and version.
std::string VersionText();

} // namespace server
