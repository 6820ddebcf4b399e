/*
 * Turns environment variables and command-line arguments into one `ParsedCommandLine`: settings,
 * an action, warnings or an error text. A single table of options drives both the parser and the
 * help, each entry carrying the function that checks and stores its value. The environment is
 * applied first and the arguments after it, so the later value overwrites the earlier. An operator
 * command has to be the first argument. Setters return an error text, empty on success, and the
 * first error ends the parsing. Checks that need the final settings run after the last argument.
 */
#include "server/ServerConfig.h"

#include "protocol/BuildConstants.h"
#include "server/postgres/PgConnection.h"

#include <charconv>
#include <enet/enet.h>
#include <fstream>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace server {

namespace {

// Counted in bytes, after `SetSaltFromFile` has taken off a line end.
constexpr std::size_t SaltLength = 24;

// The whole text must be the number: `from_chars` skips no blanks and takes no plus sign, and the
// end check refuses a tail, so "80x" and " 80" both fail. Too many digits for the type give an
// error instead of wrapping, and an unsigned `Number` takes no minus sign.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, Number min, Number max) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

/// Stores a parsed number in `target`, or returns the error text.
template <typename Number, typename Target>
std::string SetNumber(Target& target, std::string_view text, Number min, Number max) {
    const auto value = ParseNumber<Number>(text, min, max);
    if (!value) {
        return "expects a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
               ", got '" + std::string(text) + "'";
    }
    // The range was checked in `Number`, so a caller's `min` and `max` must also fit `Target`, or
    // this cast would change the value. On failure `target` keeps what it had.
    target = static_cast<Target>(*value);
    return {};
}

/// Stores a device-proof salt, or returns why it is refused. The error never repeats the text.
std::string SetSalt(ServerConfig& config, std::string_view salt) {
    for (const char ch : salt) {
        // The cast makes bytes from 0x80 up compare as large numbers whether or not `char` is
        // signed. The space (0x20) is allowed, so a blank at either end counts towards the 24
        // characters.
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E) {
            return "expects printable ASCII characters";
        }
    }
    if (salt.size() != SaltLength) {
        return "expects " + std::to_string(SaltLength) + " characters, got " +
               std::to_string(salt.size());
    }
    config.deviceProofSalt = salt;
    return {};
}

/// Reads the salt from the file at `path`, which holds it alone, with or without a line end.
std::string SetSaltFromFile(ServerConfig& config, std::string_view path) {
    std::ifstream file{std::string(path), std::ios::binary};
    // A few bytes more than a salt, so a longer file is told apart, and no more: the path may
    // name anything.
    std::string salt(256, '\0');
    file.read(salt.data(), static_cast<std::streamsize>(salt.size()));
    // Asking for 256 bytes of a shorter file sets both the eof and the fail bit, which is the
    // normal case here. Only a failure without eof is an error, and that includes a file that
    // could not be opened.
    if (file.bad() || (!file && !file.eof())) {
        return "cannot read '" + std::string(path) + "'";
    }
    salt.resize(static_cast<std::size_t>(file.gcount()));
    // "\n" goes first so that the "\r" of a "\r\n" pair is then at the end for the second pass. At
    // most one line end is taken off: a second "\n" stays and `SetSalt` refuses it as unprintable.
    for (const char* end : {"\n", "\r"}) {
        if (salt.ends_with(end)) {
            salt.pop_back();
        }
    }
    if (std::string error = SetSalt(config, salt); !error.empty()) {
        return "'" + std::string(path) + "' " + error;
    }
    return {};
}

/// Reads `--db` from the file at `path`, which holds it alone, with or without a line end. It may
/// hold a password, so a file others may read is refused, and the error never repeats the text.
std::string SetDatabaseFromFile(ServerConfig& config, std::string_view path) {
    struct stat status {};
    if (::stat(std::string(path).c_str(), &status) != 0) {
        return "cannot read '" + std::string(path) + "'";
    }
    // Any permission bit of the group or of others refuses the file, not only the read bits: 0600
    // and 0400 pass, while 0640 leaves 0040 after the mask and fails.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return "'" + std::string(path) + "' may be read by others than its owner (chmod 600 it)";
    }
    std::ifstream file{std::string(path), std::ios::binary};
    std::string text(4096, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad() || (!file && !file.eof())) {
        return "cannot read '" + std::string(path) + "'";
    }
    // The buffer is one byte larger than the longest text taken, so a full buffer means too long a
    // file: 4095 bytes end short and pass, 4096 fill it and are refused rather than cut off.
    if (file.gcount() == static_cast<std::streamsize>(text.size())) {
        return "'" + std::string(path) + "' is longer than 4095 bytes";
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    // Unlike the salt's reader this takes off every trailing line end, so a line followed by blank
    // lines still counts as one. It has to come before the next check, where a break that is left
    // can only stand in front of other text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    if (text.empty() || text.find_first_of("\n\r") != std::string::npos) {
        return "'" + std::string(path) + "' expects one line";
    }
    config.databasePath = text;
    return {};
}

/// Stores a text that must not be empty, or returns `expectation` as the error.
std::string SetText(std::string& target, std::string_view text, const char* expectation) {
    // Only emptiness is checked; whether the address, file or folder exists is not looked at here.
    if (text.empty()) {
        return expectation;
    }
    target = text;
    return {};
}

// One setting, given by flag or by environment variable. Each entry takes a value: the parser
// demands one before it calls `apply`, so a switch without a value cannot be an entry of this
// table.
struct Option {
    std::string_view flag;
    const char* variable;
    std::string_view valueName;
    // An owned string, unlike its neighbours, because some help texts are joined from defaults at
    // run time.
    std::string help;
    /// Applies a value; returns an error text, empty when the value was taken.
    std::function<std::string(ServerConfig&, std::string_view)> apply;
    /// Warned about at start when the option is given on the command line.
    const char* flagWarning = nullptr;
};

// Built on the first call and kept for the program's life, so the pointers `FindOption` returns
// stay valid. The order matters for the environment, which is applied from top to bottom: where
// two variables set one field the lower entry wins, so the variable of --db-file beats that of
// --db, and the variable of --salt beats that of --salt-file.
const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--bind", "KORVANA_LOBBYD_BIND", "ADDR", "address to listen on (default 127.0.0.1)",
         [](ServerConfig& c, std::string_view v) {
             return SetText(c.bindAddress, v, "expects an address");
         }},
        {"--port", "KORVANA_LOBBYD_PORT", "BASE",
         "base port; the server listens on BASE and BASE+1 (default 5000)",
         [](ServerConfig& c, std::string_view v) {
             // Stops at 65534 because BASE+1 must be a port too, and 65535 is the highest there
             // is.
             return SetNumber<int>(c.basePort, v, 1, 65534);
         }},
        {"--db", "KORVANA_LOBBYD_DB", "PATH|URL",
         "SQLite database file, created when missing (default korvana-lobby.sqlite in the "
         "current directory), or a PostgreSQL connection string (postgresql://... or key=value "
         "pairs) that several lobby processes may share; one holding a password shows in the "
         "process list, so prefer --db-file or the variable",
         [](ServerConfig& c, std::string_view v) {
             return SetText(c.databasePath, v, "expects a file path or a connection string");
         }},
        {"--db-file", "KORVANA_LOBBYD_DB_FILE", "PATH",
         "file holding the --db value (a PostgreSQL URL with its password, say; a line end "
         "allowed), readable by its owner only",
         SetDatabaseFromFile},
        {"--salt-file", "KORVANA_LOBBYD_SALT_FILE", "PATH",
         "file holding the device-proof salt shared with the app's build (24 ASCII characters, "
         "a line end allowed); default: the build's salt",
         SetSaltFromFile},
        {"--salt", "KORVANA_LOBBYD_SALT", "TEXT",
         "the device-proof salt itself; on the command line it shows in the process list, so "
         "prefer --salt-file or the variable",
         SetSalt,
         "the salt given with --salt shows in the process list to every user of this machine; "
         "give it with --salt-file or KORVANA_LOBBYD_SALT"},
        {"--protocol-version", "KORVANA_LOBBYD_PROTOCOL_VERSION", "N",
         "protocol version reported at login (default " + std::to_string(protocol::Version) + ")",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::int32_t>(c.protocolVersion, v, 0,
                                            std::numeric_limits<std::int32_t>::max());
         }},
        {"--min-client-version", "KORVANA_LOBBYD_MIN_CLIENT_VERSION", "N",
         "lowest client version accepted; older clients are told to update (default " +
             std::to_string(protocol::Version) + ")",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::int32_t>(c.minClientVersion, v, 0,
                                            std::numeric_limits<std::int32_t>::max());
         }},
        {"--max-peers", "KORVANA_LOBBYD_MAX_PEERS", "N",
         "connections accepted on each port (default 4000)",
         [](ServerConfig& c, std::string_view v) {
             // ENet refuses to create a host with more peers than this constant, so a larger
             // number is turned down here with a clear message instead of failing when the ports
             // are opened.
             return SetNumber<std::size_t>(c.maxPeers, v, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID);
         }},
        {"--log-level", "KORVANA_LOBBYD_LOG_LEVEL", "L",
         "error, warn, info or debug (default info)",
         [](ServerConfig& c, std::string_view v) -> std::string {
             // The match is exact and in lower case: "info" is taken, "INFO" is refused.
             const auto level = ParseLogLevel(v);
             if (!level) {
                 return "expects error, warn, info or debug, got '" + std::string(v) + "'";
             }
             c.logLevel = *level;
             return {};
         }},
        {"--timeout-ms", "KORVANA_LOBBYD_TIMEOUT_MS", "N",
         "a peer silent this long is disconnected (default 10000)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.timeoutMs, v, 100, 600000);
         }},
        {"--rate-limit", "KORVANA_LOBBYD_RATE_LIMIT", "N",
         "requests per second one peer may send before it gets ServerIsBusy; 0 for no limit "
         "(default 50)",
         [](ServerConfig& c, std::string_view v) {
             // 0 is let through because the rate limiter reads a rate of 0 as no limit.
             return SetNumber<std::uint32_t>(c.rateLimit, v, 0, 10000000);
         }},
        {"--rate-burst", "KORVANA_LOBBYD_RATE_BURST", "N",
         "requests one peer may send at once after a quiet spell (default 200)",
         [](ServerConfig& c, std::string_view v) {
             // At least 1, since a bucket of size 0 has no room for a single request.
             return SetNumber<std::uint32_t>(c.rateBurst, v, 1, 10000000);
         }},
        {"--max-bad-frames", "KORVANA_LOBBYD_MAX_BAD_FRAMES", "N",
         "malformed frames after which a peer is disconnected (default 8)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.maxBadFrames, v, 1, 1000000);
         }},
        {"--max-busy-seconds", "KORVANA_LOBBYD_MAX_BUSY_SECONDS", "N",
         "a peer that stays over its request budget this long is disconnected (default 5)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.maxBusySeconds, v, 1, 3600);
         }},
        {"--max-unsent-replies", "KORVANA_LOBBYD_MAX_UNSENT_REPLIES", "N",
         "replies a peer may leave unacknowledged; its further requests are refused (default "
         "256)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::size_t>(c.maxUnsentReplies, v, 1, 1000000);
         }},
        {"--max-peers-per-address", "KORVANA_LOBBYD_MAX_PEERS_PER_ADDRESS", "N",
         "connections one address may hold on each port; more are not answered (default 64)",
         [](ServerConfig& c, std::string_view v) {
             // Has the same upper bound as --max-peers, but the two values are not compared with
             // each other.
             return SetNumber<std::size_t>(c.maxPeersPerAddress, v, 1,
                                           ENET_PROTOCOL_MAXIMUM_PEER_ID);
         }},
        {"--max-offers-per-seller", "KORVANA_LOBBYD_MAX_OFFERS_PER_SELLER", "N",
         "live offers one seller may have on the exchange; more are refused with BadData "
         "(default 10)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.maxOffersPerSeller, v, 1, 1000000);
         }},
        {"--bump-cooldown-seconds", "KORVANA_LOBBYD_BUMP_COOLDOWN_SECONDS", "N",
         "an offer is bumped at most once in this many seconds after its listing or last bump; "
         "earlier bumps get ServerIsBusy (default 3600)",
         [](ServerConfig& c, std::string_view v) {
             // From no cooldown at all up to 365 days (365 x 86400 seconds).
             return SetNumber<std::uint32_t>(c.bumpCooldownSeconds, v, 0, 31536000);
         }},
        {"--offer-lifetime-days", "KORVANA_LOBBYD_OFFER_LIFETIME_DAYS", "N",
         "days an offer is shown to buyers after its listing or last bump (default 90)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.offerLifetimeDays, v, 1, 3650);
         }},
        {"--expired-offer-days", "KORVANA_LOBBYD_EXPIRED_OFFER_DAYS", "N",
         "days an expired offer stays in its seller's list, to be bumped or deleted, before it "
         "is removed (default 30)",
         [](ServerConfig& c, std::string_view v) {
             // 0 is allowed here, while the lifetime above is at least 1. With the defaults an
             // offer that is never bumped has 90 + 30 = 120 days in all.
             return SetNumber<std::uint32_t>(c.expiredOfferDays, v, 0, 3650);
         }},
        {"--heroes-file", "KORVANA_LOBBYD_HEROES_FILE", "PATH",
         "the app's hero content file (heroes.json), which names the arena's heroes and its "
         "donate heroes (default " +
             DefaultHeroesFile() + ")",
         [](ServerConfig& c, std::string_view v) {
             return SetText(c.heroesFile, v, "expects a file path");
         }},
        {"--arena-lineup-size", "KORVANA_LOBBYD_ARENA_LINEUP_SIZE", "N",
         "heroes in an arena lineup; other lineups are refused (default 5)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<int>(c.arenaLineupSize, v, 1, 64);
         }},
        {"--arena-answer-size", "KORVANA_LOBBYD_ARENA_ANSWER_SIZE", "N",
         "counter lineups in one arena answer, best first (default 20)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::size_t>(c.arenaAnswerSize, v, 1, 4000);
         }},
        {"--texts-dir", "KORVANA_LOBBYD_TEXTS_DIR", "PATH",
         "folder of the app's shipped text tables (words_10.txt and the others), which name the "
         "lines players may translate (default " +
             DefaultTextsDir() + ")",
         [](ServerConfig& c, std::string_view v) {
             return SetText(c.textsDir, v, "expects a folder path");
         }},
        {"--reports-per-hour", "KORVANA_LOBBYD_REPORTS_PER_HOUR", "N",
         "reports and research corrections one user may send in an hour; more get ServerIsBusy "
         "(default 20)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.reportsPerHour, v, 1, 1000000);
         }},
        {"--translations-per-hour", "KORVANA_LOBBYD_TRANSLATIONS_PER_HOUR", "N",
         "translations one user may send in an hour; more get ServerIsBusy (default 200)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.translationsPerHour, v, 1, 1000000);
         }},
        {"--all-reports-per-hour", "KORVANA_LOBBYD_ALL_REPORTS_PER_HOUR", "N",
         "reports and research corrections all users together may send in an hour; more get "
         "ServerIsBusy (default 1000)",
         [](ServerConfig& c, std::string_view v) {
             // Independent of the limit for one user, and not checked against it. With the
             // defaults, 50 users at their 20 reports fill the shared 1000.
             return SetNumber<std::uint32_t>(c.allReportsPerHour, v, 1, 100000000);
         }},
        {"--all-translations-per-hour", "KORVANA_LOBBYD_ALL_TRANSLATIONS_PER_HOUR", "N",
         "translations all users together may send in an hour; more get ServerIsBusy (default "
         "5000)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.allTranslationsPerHour, v, 1, 100000000);
         }},
        {"--new-users-per-address-per-hour", "KORVANA_LOBBYD_NEW_USERS_PER_ADDRESS_PER_HOUR", "N",
         "users made for devices not seen before from one address in an hour; further first "
         "logins from it get ServerIsBusy (default 20)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.newUsersPerAddressPerHour, v, 1, 1000000);
         }},
        {"--new-users-per-minute", "KORVANA_LOBBYD_NEW_USERS_PER_MINUTE", "N",
         "users made for devices not seen before from all addresses in a minute; further first "
         "logins get ServerIsBusy (default 60)",
         [](ServerConfig& c, std::string_view v) {
             // Counts over a minute, while the limit for one address counts over an hour. With the
             // defaults, three addresses using up their 20 at once reach the 60 of a minute.
             return SetNumber<std::uint32_t>(c.newUsersPerMinute, v, 1, 1000000);
         }},
        {"--max-offers", "KORVANA_LOBBYD_MAX_OFFERS", "N",
         "offers the exchange keeps, live and expired, of all sellers together; a listing beyond "
         "them gets ServerIsBusy (default 100000)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.maxOffers, v, 1, 10000000);
         }},
        {"--max-counters-per-enemy", "KORVANA_LOBBYD_MAX_COUNTERS_PER_ENEMY", "N",
         "counter lineups kept for one enemy lineup; a vote for another one gets ServerIsBusy "
         "(default 200)",
         [](ServerConfig& c, std::string_view v) {
             return SetNumber<std::uint32_t>(c.maxCountersPerEnemy, v, 1, 1000000);
         }},
        {"--max-db-bytes", "KORVANA_LOBBYD_MAX_DB_BYTES", "N",
         "size of the database file past which writes that would grow it get ServerIsBusy, "
         "while reads go on; 0 for the disk's own limit (default 4294967296, 4 GiB)",
         [](ServerConfig& c, std::string_view v) {
             // Parsed as unsigned but held to the signed 64-bit maximum. `OpenStores` passes it to
             // the SQLite stores only, so it has no effect on a PostgreSQL database.
             return SetNumber<std::uint64_t>(c.maxDatabaseBytes, v, 0,
                                             std::numeric_limits<std::int64_t>::max());
         }},
    };
    return options;
}

/// An operator command's name, how many arguments follow it, and its help.
struct CommandSpec {
    std::string_view name;
    OperatorCommand::Kind kind;
    // For a command with arguments this must be the name, one space, then the arguments: the
    // parser cuts off the name and the space to say what is missing.
    std::string_view usage;
    std::string_view help;
    // Positional arguments only; flags are not counted. `SetCommandArgument` stores by kind and
    // not by position, so with a count of 2 the second argument would overwrite the first.
    std::size_t arguments = 0;
};

// A new command that has flags of its own also needs them in `IsCommandFlag`, and one that takes
// an argument needs a look at `SetCommandArgument`, which reads it as a language id for every kind
// but `HideTranslation`.
constexpr CommandSpec Commands[] = {
    {"reports", OperatorCommand::Kind::ListReports, "reports [--json]",
     "list every report and research correction, newest first"},
    {"translations", OperatorCommand::Kind::ListTranslations,
     "translations [--language ID] [--json]",
     "list every translation (of one language id), newest first, with the ids to hide"},
    {"hide-translation", OperatorCommand::Kind::HideTranslation, "hide-translation ID",
     "hide a translation from the answers and the exports", 1},
    {"export-translations", OperatorCommand::Kind::ExportTranslations,
     "export-translations LANGUAGE --out DIR [--overwrite-shipped]",
     "write the 11 text tables of a language id with its accepted translations, and "
     "review_LANGUAGE.txt of the changes, into DIR; DIR may be the shipped tables' folder "
     "(--texts-dir) only with --overwrite-shipped",
     1},
};

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& command : Commands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

/// Reads a command's positional argument into `command`, or returns the error text.
std::string SetCommandArgument(OperatorCommand& command, std::string_view text) {
    if (command.kind == OperatorCommand::Kind::HideTranslation) {
        return SetNumber<std::int64_t>(command.translationId, text, 1,
                                       std::numeric_limits<std::int64_t>::max());
    }
    // The same range as --language in `SetCommandFlag`; change both together, so that listing and
    // exporting accept the same ids.
    return SetNumber<std::int32_t>(command.language, text, 0, 42);
}

/// Whether `flag` is one of `command`'s own flags; sets `needsValue` for those that take one.
bool IsCommandFlag(const OperatorCommand& command, std::string_view flag, bool& needsValue) {
    using Kind = OperatorCommand::Kind;
    const bool lists = command.kind == Kind::ListReports || command.kind == Kind::ListTranslations;
    const bool exports = command.kind == Kind::ExportTranslations;
    // Decided by the flag's name alone, even when this command does not take it; the caller reads
    // it only after a true result.
    needsValue = flag == "--language" || flag == "--out";
    // A flag of another command gives false and is then looked up among the options, so `reports
    // --language 3` ends as an unknown option.
    return (lists && flag == "--json") ||
           (command.kind == Kind::ListTranslations && flag == "--language") ||
           (exports && (flag == "--out" || flag == "--overwrite-shipped"));
}

/// Applies one of the command's own flags, or returns the error text.
std::string SetCommandFlag(OperatorCommand& command, std::string_view flag,
                           std::string_view value) {
    // Gets only flags that `IsCommandFlag` accepted, which is why the end of the chain reports
    // success. A flag added there without a branch here would be accepted and do nothing.
    if (flag == "--json") {
        command.json = true;
    } else if (flag == "--overwrite-shipped") {
        command.overwriteShipped = true;
    } else if (flag == "--language") {
        return SetNumber<std::int32_t>(command.language, value, 0, 42);
    } else if (flag == "--out") {
        return SetText(command.outputDir, value, "expects a folder path");
    }
    return {};
}

const Option* FindOption(std::string_view flag) {
    for (const Option& option : Options()) {
        // Compares whole names, so abbreviations are unknown, and a "=value" part must have been
        // cut off before.
        if (option.flag == flag) {
            return &option;
        }
    }
    return nullptr;
}

// Starts from a fresh result, so settings and warnings gathered before the error are dropped.
ParsedCommandLine Failure(std::string error) {
    ParsedCommandLine result;
    result.action = ParsedCommandLine::Action::Fail;
    result.error = std::move(error);
    return result;
}

} // namespace

std::string DefaultHeroesFile() {
    // This is a preprocessor macro that must expand to a string, not the environment variable
    // spelled the same way, which is read at run time as the --heroes-file option.
    return KORVANA_LOBBYD_HEROES_FILE;
}

std::string DefaultTextsDir() {
    return KORVANA_LOBBYD_TEXTS_DIR;
}

// `args` leaves out the program's name: `args[0]` is already the first argument. `environment`
// returns null for a variable that is not set.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args,
                                   const std::function<const char*(const char*)>& environment) {
    ParsedCommandLine result;
    for (const Option& option : Options()) {
        // A variable that is set but empty is still applied, so an empty number is an error and
        // not the default. `flagWarning` is left alone here, because it concerns the command line
        // only.
        if (const char* value = environment(option.variable)) {
            if (std::string error = option.apply(result.config, value); !error.empty()) {
                return Failure(std::string(option.variable) + " " + error);
            }
        }
    }
    std::size_t first = 0;
    const CommandSpec* command = nullptr;
    // Only the first argument can name a command. A bare word further on is treated as a flag and
    // fails as an unknown option.
    if (!args.empty() && !args[0].starts_with("-")) {
        command = FindCommand(args[0]);
        if (command == nullptr) {
            return Failure("unknown command '" + std::string(args[0]) + "'");
        }
        result.action = ParsedCommandLine::Action::Operate;
        result.command.kind = command->kind;
        // Leaves `first` at the first flag. For `hide-translation 17` it reads `args[1]` and stops
        // at 2; `reports` takes no arguments, so the loop ends at once with 1.
        for (first = 1; first <= command->arguments; ++first) {
            // The bounds test must come first, as it guards the access beside it. Anything
            // starting with a dash counts as a flag, so `hide-translation -5` is told that it
            // needs an ID, not that -5 is out of range.
            if (first == args.size() || args[first].starts_with("-")) {
                return Failure(std::string(command->name) + " needs " +
                               std::string(command->usage.substr(command->name.size() + 1)));
            }
            if (std::string error = SetCommandArgument(result.command, args[first]);
                !error.empty()) {
                return Failure(std::string(command->name) + " " + error);
            }
        }
    }
    for (std::size_t i = first; i < args.size(); ++i) {
        std::string_view flag = args[i];
        if (flag == "--help" || flag == "-h") {
            // Returns at once: what follows is not read and the checks after the loop are skipped,
            // but an error in an earlier argument has already won.
            result.action = ParsedCommandLine::Action::ShowHelp;
            return result;
        }
        if (flag == "--version") {
            result.action = ParsedCommandLine::Action::ShowVersion;
            return result;
        }
        std::optional<std::string_view> value;
        // Splits at the first "=" only, so a value may hold more of them: `--db=host=a dbname=b`
        // gives the flag `--db` and the value `host=a dbname=b`.
        if (const auto equals = flag.find('='); equals != std::string_view::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        // The value after '=', else the next argument.
        const auto takeValue = [&] {
            // Moving `i` on keeps the value from being read as the next flag. The next argument is
            // taken as it stands, even when it starts with a dash. `--port=` counts as having a
            // value, an empty one, which the option's own check then refuses.
            if (!value && i + 1 < args.size()) {
                value = args[++i];
            }
            return value.has_value();
        };
        // The command's own flags come before the general options. `command` is tested first
        // because `result.command` has a kind even when no command was named.
        if (bool needsValue = false;
            command != nullptr && IsCommandFlag(result.command, flag, needsValue)) {
            if (needsValue && !takeValue()) {
                return Failure(std::string(flag) + " needs a value");
            }
            if (std::string error = SetCommandFlag(result.command, flag, value.value_or(""));
                !error.empty()) {
                return Failure(std::string(flag) + " " + error);
            }
            continue;
        }
        // Handled by hand, outside the option table, so it has no environment variable. After a
        // command it is not recognised and ends as an unknown option.
        if (flag == "--copy-from-sqlite" && command == nullptr) {
            if (!takeValue()) {
                return Failure(std::string(flag) + " needs a value");
            }
            if (std::string error = SetText(result.copySource, *value, "expects a file path");
                !error.empty()) {
                return Failure(std::string(flag) + " " + error);
            }
            result.action = ParsedCommandLine::Action::CopyFromSqlite;
            continue;
        }
        const Option* option = FindOption(flag);
        if (option == nullptr) {
            return Failure("unknown option '" + std::string(flag) + "'");
        }
        if (!takeValue()) {
            return Failure(std::string(flag) + " needs a value");
        }
        // A repeated option overwrites the one before, and so do two options with one target: of
        // --db and --db-file, the later on the line wins.
        if (std::string error = option->apply(result.config, *value); !error.empty()) {
            return Failure(std::string(flag) + " " + error);
        }
        if (option->flagWarning != nullptr) {
            result.warnings.emplace_back(option->flagWarning);
        }
        // Must follow `apply`, as it examines the stored path. The test for `--db` leaves out a
        // password that came from the file or the variable, neither of which puts it in the
        // process list.
        if (flag == "--db" && PgConnection::HoldsPassword(result.config.databasePath)) {
            result.warnings.emplace_back(
                "the database password given with --db shows in the process list to every user "
                "of this machine; give the connection string with --db-file or KORVANA_LOBBYD_DB");
        }
    }
    // Waits until all arguments are read, because --db may stand after --copy-from-sqlite or come
    // from the environment.
    if (result.action == ParsedCommandLine::Action::CopyFromSqlite &&
        !PgConnection::IsConnectionString(result.config.databasePath)) {
        return Failure("--copy-from-sqlite copies into the PostgreSQL database --db (or --db-file) "
                       "names; give its connection string");
    }
    // Help, version and failures have returned by now, so this is an operator command or a copy. A
    // missing --out can be told only here, once every flag has been seen.
    if (result.action != ParsedCommandLine::Action::Run) {
        if (result.command.kind == OperatorCommand::Kind::ExportTranslations &&
            result.command.outputDir.empty()) {
            return Failure("export-translations needs --out DIR");
        }
        // The salt does not matter to a command on the database or to a copy.
        return result;
    }
    // Looks at the final value, so it warns both when the salt was left at this default and when
    // the same text was given explicitly. It is a warning and not an error, so local use needs no
    // salt.
    if (result.config.deviceProofSalt == protocol::DevelopmentDeviceProofSalt) {
        result.warnings.emplace_back(
            "the development device-proof salt is in use: anyone can compute device proofs for "
            "this server; give the deployment's salt with --salt-file or KORVANA_LOBBYD_SALT");
    }
    return result;
}

// Commands and options come from their tables, in table order, and need no edit here. Flags the
// parser handles by hand (--copy-from-sqlite, --version, --help) are written out at the end, and a
// new one of that sort has to be added there.
std::string HelpText() {
    std::string text = "Usage: korvana-lobbyd [options]\n"
                       "       korvana-lobbyd COMMAND [arguments] [options]\n"
                       "The Korvana lobby server. With no options it serves the local app.\n"
                       "Each option can also be set through the environment variable named "
                       "after it; options win.\n\n"
                       "Commands on the database (--db), whether a server runs on it or not:\n";
    for (const CommandSpec& command : Commands) {
        text += "  " + std::string(command.usage) + "\n      " + std::string(command.help) + "\n";
    }
    text += "\nOptions:\n";
    for (const Option& option : Options()) {
        text += "  " + std::string(option.flag) + " " + std::string(option.valueName) + "\n      " +
                option.help + "  [" + option.variable + "]\n";
    }
    text += "  --copy-from-sqlite PATH\n      copy every user, offer, vote, report and translation "
            "of the SQLite database PATH into the empty PostgreSQL database --db names, in one "
            "transaction, and exit; a database that holds any data is refused\n";
    text += "  --version\n      show the program's name and version\n";
    text += "  --help\n      show this text\n";
    return text;
}

std::string VersionText() {
    // The number is the built-in protocol version, also the default of --protocol-version; setting
    // that option does not change what is printed here.
    return "korvana-lobbyd " + std::to_string(protocol::Version) + "\n";
}

} // namespace server
