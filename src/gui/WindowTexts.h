#pragma once
// Words-table lines of the window's own labels (the lines after those the pages name).
namespace WindowTexts {
constexpr int Sound = 109;
constexpr int Language = 110;
constexpr int Help = 111;
constexpr int Close = 112;
constexpr int ReportError = 113;
constexpr int Translate = 114;
constexpr int Equipment = 115;
constexpr int Heroes = 116;
constexpr int Familiars = 117;
constexpr int Talents = 118;
constexpr int Academy = 119;
constexpr int Troops = 120;
constexpr int SpeedUps = 121;
constexpr int Exchange = 122;
constexpr int Arena = 123;
constexpr int Save = 124;
constexpr int Load = 125;
constexpr int YourLobbyId = 126;
constexpr int WardrobeHelp = 127;
constexpr int Level = 128;
constexpr int Version = 129;
constexpr int Filter = 130;
constexpr int AllBonuses = 131;
constexpr int ChosenBonuses = 132;
constexpr int CommonTotals = 133;
constexpr int SearchJewels = 134;
constexpr int ShowDonate = 135;
constexpr int ArmyBonuses = 136;
constexpr int OnlyWithAllBonuses = 137;
/// The caption of a row of quality toggles.
constexpr int Quality = 138;
constexpr int TotalsHint = 142;
constexpr int ChosenBonusesHint = 143;
// Tooltips of the controls that show an icon or a glyph only.
constexpr int SoundTip = 145;
constexpr int LanguageTip = 146;
constexpr int SaveLoadTip = 147;
constexpr int RemoveFromFilterTip = 148;
constexpr int HideFilterTip = 149;
constexpr int CloseTip = 150;
constexpr int HelpTip = 151;
constexpr int ReportErrorTip = 152;
constexpr int TranslateTip = 153;
constexpr int PreviousTip = 154;
constexpr int NextTip = 155;
/// The top bar's undo and redo of the build.
constexpr int UndoTip = 401;
constexpr int RedoTip = 402;
/// The filter panel's button that applies the filter to every planner, and its tooltip.
constexpr int FillEveryPlanner = 455;
constexpr int FillEveryPlannerTip = 456;
/// The phone rail's button that opens the left panel over the page.
constexpr int MenuTip = 700;
/// The name of quality 0 (white) .. 5 (orange): the tooltip of its colour-only toggle.
constexpr int QualityName(int quality) {
    return 156 + quality;
}
} // namespace WindowTexts
