#include "app/shots/TranslateShots.h"

#include "controller/Korvana.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslate.h"
#include "localisation/pages/GuiPageTranslateSection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

void AddTranslateShots(ShotList& shots) {
    const auto window = [] { return GuiWindow::Instance; };
    shots.push_back({QStringLiteral("translate"), [window] {
                         window()->SelectPageCommon();
                         GuiPageTranslate::Need()->Select(window()->mCurPage);
                         SettleFrame();
                     }});
    // The language list opened: every language of the engine's numbering, scrolling.
    shots.push_back({QStringLiteral("translate_languages"),
                     [] { GuiPageTranslate::Need()->mLanguageDropDown->showPopup(); }});
    shots.push_back(
        {QStringLiteral("translate_section"), [] {
             GuiPageTranslate* translate = GuiPageTranslate::Need();
             translate->mLanguageDropDown->setCurrentIndex(30);
             translate->OnTranslate(LocalizeManager::WORDS);
             GuiPageTranslateSection* section = GuiPageTranslateSection::Need();
             // The wardrobe's help: the longest English entry, which scrolls. The page
             // keeps its place between visits, so it may stand on either side of it;
             // each step moves it, as far as the section goes.
             constexpr int kWardrobeHelp = 127;
             for (int step = 0; step < section->mTexts.size() && section->mTextId != kWardrobeHelp;
                  ++step) {
                 if (section->mTextId < kWardrobeHelp) {
                     section->OnNext();
                 } else {
                     section->OnPrev();
                 }
             }
             if (section->mTextId != kWardrobeHelp) {
                 FailShot(QStringLiteral("the words section has no entry %1").arg(kWardrobeHelp));
             }
             section->ExistTranslate(QString());
             section->mInput->setPlainText(section->mExistText->text());
             SettleFrame();
         }});
    // Sent offline: the translation stays on the page and the user is told it was not sent.
    shots.push_back({QStringLiteral("translate_not_sent"), [] {
                         GuiPageTranslateSection::Need()->OnTranslate();
                         SettleFrame();
                     }});
}
