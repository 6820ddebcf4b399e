#pragma once
// Words-table lines of the talent and academy pages (the lines the pages name by number stay in
// the code where they are used: 21, 32, 77, 78, 91). They follow one another from kFirst on.
namespace AcademyTexts {
constexpr int kFirst = 183;
/// The captions of talent tree 0 and 1.
constexpr int TreeTitle(int tree) {
    return kFirst + tree;
}
constexpr int TalentPoints = kFirst + 2;
constexpr int Unlock = kFirst + 3;
/// "{0}": the parent's name, "{1}": the level it must hold.
constexpr int TalentNeeds = kFirst + 4;
} // namespace AcademyTexts
