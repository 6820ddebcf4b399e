#pragma once
// Words-table lines of the arena's own captions.
namespace ArenaTexts {
constexpr int Title = 93;
constexpr int ChooseHero = 188;
constexpr int EnemyTeam = 189;
constexpr int EnemyHint = 190;
constexpr int Counters = 191;
constexpr int AddMyTeam = 192;
constexpr int MyTeam = 193;
constexpr int Like = 194;
constexpr int Dislike = 195;
/// The player's own saved lineups: the arena's button, and the page that lists them.
constexpr int MyLineups = 408;
constexpr int MyLineupsTitle = 409;
constexpr int LineupEnemy = 410;
constexpr int LineupOwn = 411;
constexpr int DeleteLineupQuestion = 412;
constexpr int NoLineups = 413;
constexpr int DeleteLineup = 414;
} // namespace ArenaTexts
