/*
 * Lists the roster for one pick at a time and turns lineup masks back into heroes for other pages.
 * Select marks the excluded entries and keeps the handler; OnHeroSelected goes back and then runs
 * it. The entries are made once, by whichever call needs them first.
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
    // While the scene's callbacks are unset, mHeroesMade stays false, so a later call can still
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

std::vector<const Hero*> GuiPageHeroSelection::HeroesIn(qint64 mask) {
    std::vector<const Hero*> heroes;
    for (const auto& entry : GetHeroes()) {
        // Heroes whose numbers differ by 64 share a bit, so a mask holding bit 6 returns both 6
        // and 70 if the roster has them.
        if (entry->mHero && (entry->mId & mask) != 0) {
            heroes.push_back(entry->mHero);
        }
    }
    return heroes;
}

const std::vector<std::unique_ptr<GuiHeroSelected>>& GuiPageHeroSelection::GetHeroes() {
    InitHeroes();
    return mHeroes;
}

void GuiPageHeroSelection::Select(GuiPage* _prevPage, OnHeroSelectedHandler _handler,
                                  qint64 _selectedFlag) {
    InitHeroes();
    for (const std::unique_ptr<GuiHeroSelected>& entry : mHeroes) {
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
    // Taken out and cleared before the page changes, so one pick runs the handler once and a
    // handler set afterwards is not overwritten.
    const OnHeroSelectedHandler handler = std::move(mOnHeroSelected);
    mOnHeroSelected = nullptr;
    SelectPrevPage();
    if (handler) {
        handler(entry.mHero);
    }
}
