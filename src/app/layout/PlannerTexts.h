#pragma once
// Words-table lines of the planner pages' own captions (after the window's labels).
namespace PlannerTexts {
constexpr int Quality = 138;
constexpr int Lock = 139;
constexpr int FilterScore = 140;
constexpr int SaveToOffer = 141;
constexpr int PreviousTip = 154;
constexpr int NextTip = 155;
constexpr int Include = 163;
constexpr int Exclude = 164;
} // namespace PlannerTexts
