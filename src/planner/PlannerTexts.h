#pragma once
// Words-table lines of the planner pages' own captions (after the window's labels).
namespace PlannerTexts {
constexpr int Lock = 139;
constexpr int FilterScore = 140;
constexpr int SaveToOffer = 141;
constexpr int Include = 163;
constexpr int Exclude = 164;
} // namespace PlannerTexts
