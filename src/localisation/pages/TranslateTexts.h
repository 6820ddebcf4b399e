#pragma once
// Words-table lines of the translation pages: their title and their own captions.
namespace TranslateTexts {
/// The title of both pages.
constexpr int Title = 56;
constexpr int TargetLanguage = 301;
constexpr int PickSection = 302;
/// The name of text section `section` (0 to 10) on its button.
constexpr int SectionName(int section) {
    return 303 + section;
}
constexpr int EnglishText = 314;
constexpr int CurrentTranslation = 315;
constexpr int YourTranslation = 316;
} // namespace TranslateTexts
