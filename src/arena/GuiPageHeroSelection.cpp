/*
 * Builds one entry per roster hero once and reuses them for each pick. Select marks the entries
 * and keeps the caller's handler; OnHeroSelected uses that handler once, after returning to the
 * previous page.
 */
#include "arena/GuiPageHeroSelection.h"

#include "localisation/LocalizeManager.h"
#include "planner/heroes/model/Hero.h"

void GuiPageHeroSelection::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageHeroSelection::GetTitleText() {
    return LocalizeManager::GetText(kTitleText);
}

void GuiPageHeroSelection::InitHeroes() {
    // A call before both callbacks are set leaves mHeroesMade false, so a later call can still
    // build the entries.
    if (mHeroesMade || !mRoster || !mNewEntry) {
        return;
    }
    mHeroesMade = true;
    for (const Hero* hero : mRoster()) {
        mHeroes.push_back(mNewEntry());
        mHeroes.back()->Init(hero);
    }
}

const std::vector<std::unique_ptr<GuiHeroSelected>>& GuiPageHeroSelection::GetHeroes() {
    InitHeroes();
    return mHeroes;
}

void GuiPageHeroSelection::Select(GuiPage* _prevPage, OnHeroSelectedHandler _handler,
                                  qint64 _selectedFlag) {
    InitHeroes();
    for (const std::unique_ptr<GuiHeroSelected>& entry : mHeroes) {
        // With flag 3, an entry of mask 2 is inactive and one of mask 4 is active.
        entry->SetActive((entry->mId & _selectedFlag) == 0);
        entry->RefreshName();
    }
    mOnHeroSelected = std::move(_handler);
    GuiPage::Select(_prevPage);
}

void GuiPageHeroSelection::OnHeroSelected(GuiHeroSelected& entry) {
    if (entry.mIsSelected || !entry.mHero) {
        return;
    }
    // The handler is taken out and cleared before it runs, so if it opens this page again, the new
    // handler is not wiped.
    const OnHeroSelectedHandler handler = std::move(mOnHeroSelected);
    mOnHeroSelected = nullptr;
    SelectPrevPage();
    if (handler) {
        handler(entry.mHero);
    }
}
