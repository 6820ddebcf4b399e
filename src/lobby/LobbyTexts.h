#pragma once
// Words-table lines of the forms that send the user's corrections and translations to the lobby
// (the lines the pages name by number stay in the code where they are used: 41, 83, 90).
namespace LobbyTexts {
/// Nothing was sent for want of a connection; the form keeps what the user entered.
constexpr int NoConnectionKept = 274;
/// A translation was not sent for want of a connection; it is kept on the device.
constexpr int TranslationKeptOnDevice = 275;
/// The send button of the correction forms.
constexpr int Send = 276;
/// The correction report form: what to write, and the caption before its subject.
constexpr int FixHint = 277;
constexpr int FixSubject = 278;
/// The research correction form: the captions of the research time's days, hours and minutes.
constexpr int Days = 279;
constexpr int Hours = 280;
constexpr int Minutes = 281;
/// The research correction form: the number of required research and the level each must hold.
constexpr int RequiredResearch = 282;
constexpr int RequiredLevel = 283;
constexpr int ResearchFixHint = 284;
constexpr int BonusValue = 285;
/// The research detail page's button that opens the research correction form.
constexpr int CorrectLevel = 286;
/// The report form's Send with nothing written, and the notice once the lobby kept a report.
constexpr int ReportEmpty = 461;
constexpr int ReportThanks = 462;
} // namespace LobbyTexts
