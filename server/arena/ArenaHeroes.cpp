/*
 * Turns the JSON hero list into two 64-bit masks, one of all known heroes and one of donate
 * heroes. `LoadArenaHeroes` deals with the file and its syntax and puts the path before any error;
 * `FromJson` checks the entries in order and stops at the first bad one.
 */
#include "server/arena/ArenaHeroes.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace server {

namespace {

std::optional<ArenaHeroes> FromJson(const nlohmann::json& content, std::string& error) {
    const auto list = content.find("heroes");
    if (!content.is_object() || list == content.end() || !list->is_array()) {
        error = "expects an object with a \"heroes\" list";
        return std::nullopt;
    }
    ArenaHeroes heroes;
    // Bits with at least one hero that is not a donate hero, gathered apart because heroes sharing
    // a bit may come in any order.
    std::uint64_t plain = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& hero = (*list)[i];
        // An entry that is no object yields `end()` here and fails the `id` check below.
        const auto id = hero.is_object() ? hero.find("id") : hero.end();
        const auto donate = hero.is_object() ? hero.find("donate") : hero.end();
        if (id == hero.end() || !id->is_number_unsigned()) {
            error = "heroes[" + std::to_string(i) + "]: expects a whole \"id\" of 0 or more";
            return std::nullopt;
        }
        if (donate == hero.end() || !donate->is_boolean()) {
            error = "heroes[" + std::to_string(i) + "]: expects \"donate\" true or false";
            return std::nullopt;
        }
        const std::uint64_t bit = std::uint64_t{1} << (id->get<std::uint64_t>() % 64);
        heroes.known |= bit;
        (donate->get<bool>() ? heroes.donate : plain) |= bit;
    }
    // An empty list passes the type check above and is caught here.
    if (heroes.known == 0) {
        error = "names no hero";
        return std::nullopt;
    }
    // If hero 6 is a donate hero and hero 70 is not, both masks hold bit 6, and it is cleared
    // here.
    heroes.donate &= ~plain;
    return heroes;
}

} // namespace

std::optional<ArenaHeroes> LoadArenaHeroes(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "hero content " + path + ": cannot be read";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
    const nlohmann::json content = nlohmann::json::parse(file, nullptr, false);
    if (content.is_discarded()) {
        error = "hero content " + path + ": not JSON";
        return std::nullopt;
    }
    std::optional<ArenaHeroes> heroes = FromJson(content, error);
    if (!heroes) {
        error = "hero content " + path + ": " + error;
    }
    return heroes;
}

} // namespace server
