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
// The goal optimiser on the filter panel and its result bar.
constexpr int Optimise = 650;
constexpr int OptimiseTip = 651;
constexpr int MinimumHint = 652;
constexpr int MinimumTip = 653;
constexpr int MinimumUnreadTip = 654;
constexpr int OptimisedBuild = 655;
constexpr int OptimiseScore = 656;
constexpr int OptimiseProven = 657;
constexpr int OptimiseGap = 658;
constexpr int OptimiseNoBuild = 659;
constexpr int MinimumsMet = 660;
constexpr int MinimumsUnmet = 661;
constexpr int MinimumUnmet = 662;
constexpr int TakeOptimised = 663;
constexpr int DiscardOptimised = 664;
constexpr int Optimising = 665;
constexpr int MinimumsMissed = 666;
// The candidate list of the detail pages.
constexpr int CandidateSearch = 620;
constexpr int NameOrder = 621;
constexpr int TakeCandidate = 622;
constexpr int DonateMark = 623;
constexpr int AboveLevelMark = 624;
constexpr int CandidateColumn = 625;
constexpr int ScoreColumn = 626;
constexpr int BonusesColumn = 627;
constexpr int CandidateSearchTip = 628;
constexpr int CandidateSortTip = 629;
constexpr int TakeCandidateTip = 630;
} // namespace PlannerTexts
