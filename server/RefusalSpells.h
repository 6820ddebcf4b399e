#pragma once
// Log lines for requests refused at one of the lobby's limits, one a spell rather than one a
// request.

#include "server/Logger.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace server {

/// Tells the log when a limit starts refusing, without a line for every request it refuses: a
/// refusal after a quiet minute (no refusal at that limit) starts a spell and is logged, with how
/// many the spell before it refused; the rest of a spell is only counted. A client that keeps
/// pushing against a limit therefore costs one line, however many requests it sends.
class RefusalSpells {
public:
    static constexpr std::int32_t QuietSeconds = 60;

    /// Notes a request refused at `limit` (a few words naming it) at `now` (any seconds), and logs
    /// `detail` when it starts a spell.
    void Refused(Logger& logger, std::string_view limit, std::int32_t now, std::string_view detail);

private:
    struct Spell {
        std::int32_t lastRefusal = 0;
        std::uint64_t refused = 0;
    };
    /// By limit: a handful, each kept for the server's life.
    std::map<std::string, Spell, std::less<>> mSpells;
};

} // namespace server
