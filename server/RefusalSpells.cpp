/*
 * Logs the first refusal of a spell and counts the rest; refusals at 0, 50 and 100 seconds are one
 * spell, as each gap is under 60.
 */
#include "server/RefusalSpells.h"

namespace server {

void RefusalSpells::Refused(Logger& logger, std::string_view limit, std::int32_t now,
                            std::string_view detail) {
    auto found = mSpells.find(limit);
    if (found == mSpells.end()) {
        // The count of 0 marks a limit never refused before, so its line mentions no earlier
        // spell.
        found = mSpells.emplace(std::string(limit), Spell{now, 0}).first;
    } else if (std::int64_t{now} - found->second.lastRefusal < QuietSeconds) {
        found->second.lastRefusal = now;
        ++found->second.refused;
        return;
    }
    Spell& spell = found->second;
    const std::string before = spell.refused == 0
                                   ? std::string()
                                   : "; its last spell refused " + std::to_string(spell.refused);
    logger.Warn("limit reached: " + std::string(limit) + ": " + std::string(detail) +
                " (logged once until a quiet minute" + before + ")");
    spell = Spell{now, 1};
}

} // namespace server
