#pragma once
// The whole app booted headless with made-up heroes in place of the content (HeroesFixture.h:
// hero i gives infantry attack i + 1 + quality, and training speed from blue up; heroes 2 and 5
// are donate), the heroes page shown.
#include "RosterAppFixture.h"
#include "model/HeroesFixture.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"

class HeroesAppTest : public RosterAppTest<GuiPageHeroes> {
protected:
    static constexpr int kHeroCount = 16;

    HeroesAppTest()
        : RosterAppTest(kHeroCount,
                        [](int id) { return heroes_fixture::MakeHero(id, id == 2 || id == 5); }),
          mHeroes(mPage) {}
    ~HeroesAppTest() override { GuiPageHeroes::sGlobalQuality = 0; }

    GuiPageHeroInfo& InfoPage() const { return *GuiPageHeroInfo::Need(); }
    Hero& HeroWithId(int id) const { return EntryWithId(id); }
    /// Opens the detail page of the hero at ranking position `position`.
    void OpenHeroAt(int position) { Open(mHeroes->mModel.At(position)); }

    GuiPageHeroes* mHeroes;
};
