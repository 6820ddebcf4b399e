/*
 * Keeps each drop-down row equal to a language id, so the picked row goes straight to the section
 * page as the target language, with no lookup between.
 */
#include "localisation/pages/GuiPageTranslate.h"

#include "engine/Languages.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "localisation/pages/GuiPageTranslateSection.h"
#include "localisation/pages/TranslateTexts.h"

#include <QSignalBlocker>

void GuiPageTranslate::Init() {
    Register(this);
    if (mLanguageDropDown) {
        // Clearing and refilling moves the current index to -1 and then 0, and the blocker hides
        // both from listeners. It ends with this block, so the selection OnLanguageChanged makes
        // next can signal.
        const QSignalBlocker blocker(mLanguageDropDown);
        mLanguageDropDown->clear();
        mLanguageDropDown->addItems(engine::LanguageNames());
    }
    OnLanguageChanged();
    GuiPage::Init();
}

QString GuiPageTranslate::GetTitleText() {
    return LocalizeManager::GetText(TranslateTexts::Title);
}

void GuiPageTranslate::Select(GuiPage* _prevPage) {
    GuiPage* over = _prevPage ? _prevPage : mPrevPage;
    if (over) {
        GuiPage::Select(over);
        return;
    }
    GuiWindow::Instance->UnselectCurPage();
    GuiWindow::Instance->SelectPageCommon();
}

void GuiPageTranslate::OnLanguageChanged() {
    if (mLanguageDropDown) {
        // A target picked by hand is replaced here: with English loaded, the row returns to 10.
        mLanguageDropDown->setCurrentIndex(LocalizeManager::sLanguage);
    }
}

int GuiPageTranslate::GetNativeLanguage() const {
    return mLanguageDropDown ? mLanguageDropDown->currentIndex() : LocalizeManager::sLanguage;
}

void GuiPageTranslate::OnTranslate(int _section) {
    if (mSectionPage) {
        mSectionPage->Select(_section, GetNativeLanguage());
    }
}
