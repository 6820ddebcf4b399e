#pragma once
// Words-table lines of the planner pages' own captions (after the window's labels).
namespace PlannerTexts {
constexpr int Lock = 139;
constexpr int FilterScore = 140;
constexpr int SaveToOffer = 141;
constexpr int Include = 163;
constexpr int Exclude = 164;
// The totals' comparison with a pinned build and the change preview.
constexpr int PinBuild = 530;
constexpr int PinCopiedBuild = 531;
constexpr int Unpin = 532;
constexpr int OnlyDifferences = 533;
constexpr int Pinned = 534;
constexpr int PreviewNewRow = 535;
constexpr int PreviewGoneRow = 536;
constexpr int NoBuildToPin = 537;
constexpr int PinBuildTip = 546;
constexpr int PinCopiedBuildTip = 547;
constexpr int PreviewHeading = 545;
// Tooltips of the detail pages' icon-like toggles.
constexpr int LockTip = 551;
constexpr int IncludeTip = 552;
constexpr int ExcludeTip = 553;
} // namespace PlannerTexts
