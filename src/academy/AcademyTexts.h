#pragma once
// Words-table lines of the talent and academy pages (the lines the pages name by number stay in
// the code where they are used: 21, 32, 77, 78, 91). The talent pages' follow one another from
// kFirst on, the research pages' from kResearchFirst on.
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

/// The titles of the 14 academy sections come first, in button order (the content names them).
constexpr int kResearchFirst = 239;
constexpr int ResearchBoost = kResearchFirst + 14;
constexpr int BoostFromBuild = kResearchFirst + 15;
constexpr int BoostFromBuildTip = kResearchFirst + 16;
constexpr int UnlockMax = kResearchFirst + 17;
constexpr int Requirements = kResearchFirst + 18;
constexpr int TopLevel = kResearchFirst + 19;
/// The name of research cost `cost` (ResearchCost order: food, stone, wood, ore, gold, anima,
/// might, archaic tomes, technolabes, time).
constexpr int CostName(int cost) {
    return kResearchFirst + 20 + cost;
}
constexpr int PlannedResearch = kResearchFirst + 30;
constexpr int ResetPlanned = kResearchFirst + 31;
constexpr int ResetPlannedTip = kResearchFirst + 32;
constexpr int ResearchCosts = kResearchFirst + 33;
constexpr int PickSection = kResearchFirst + 34;
/// The question before the research-costs reset.
constexpr int ResetQuestion = 400;
/// A research's level after its name: "Lv. {0}".
constexpr int LevelShort = 450;
} // namespace AcademyTexts
