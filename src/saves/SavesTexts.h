#pragma once
// Words-table lines of the saved builds: the slot page, the frame's copy and paste buttons and
// their messages.
namespace SavesTexts {
/// The slot page's heading, and its left-panel toggle.
constexpr int SavedBuilds = 170;
constexpr int SavedBuildsToggle = 182;
/// The slot page's tab of the load-all bundles.
constexpr int AllPlanners = 171;
constexpr int CopyAll = 172;
constexpr int PasteAll = 173;
constexpr int CopyCodeTip = 174;
constexpr int PasteCodeTip = 175;
constexpr int CodeCopied = 176;
constexpr int BuildCopied = 177;
constexpr int NoCodeToPaste = 178;
constexpr int NoBuildToPaste = 179;
constexpr int CannotWrite = 180;
/// A load list without a saved build.
constexpr int NothingSaved = 181;
/// Captions of the row buttons and of the slot page's direction tabs (the frame's save and load).
constexpr int Save = 124;
constexpr int Load = 125;
/// The notice after a save ({0} the slot's name), a slot's saved time ({0} the local date and
/// time), its Rename and Delete buttons and the question before a delete ({0} its name).
constexpr int SavedToSlot = 457;
constexpr int SavedAt = 463;
constexpr int Rename = 464;
constexpr int Delete = 465;
constexpr int DeleteQuestion = 466;
/// The load-all rows' button that pins a saved build for the totals to compare with.
constexpr int Pin = 631;
constexpr int PinTip = 632;
} // namespace SavesTexts
