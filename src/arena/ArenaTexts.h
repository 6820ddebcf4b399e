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
} // namespace ArenaTexts
