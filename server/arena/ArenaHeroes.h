#pragma once
// The heroes the arena knows, read from the hero content file the app ships.

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// Which lineup bits name a hero, and which of them a donate hero. Hero h is bit (h mod 64), as
/// in the app's masks; where two heroes share a bit (6 and 70), the bit is a donate bit only when
/// every hero on it is a donate hero, so a lineup is never hidden for a hero it may not hold.
struct ArenaHeroes {
    std::uint64_t known = 0;
    std::uint64_t donate = 0;

    bool operator==(const ArenaHeroes&) const = default;
};

/// Reads the heroes from `path`, a JSON file whose `heroes` list holds one object per hero with a
/// whole `id` of 0 or more and a `donate` of true or false (other fields are the app's and are
/// ignored). std::nullopt, with `error` naming the file and the first problem, when the file
/// cannot be read, is not such a file, or names no hero.
std::optional<ArenaHeroes> LoadArenaHeroes(const std::string& path, std::string& error);

} // namespace server
