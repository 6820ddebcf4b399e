#pragma once
// The whole app booted headless with made-up heroes in place of the content (HeroesFixture.h:
// hero i gives infantry attack i + 1 + quality, and training speed from blue up; heroes 2 and 5
// are donate), the heroes page shown.
#include "HeadlessApp.h"
#include "model/HeroesFixture.h"
#include "planner/GuiFilterPanel.h"
#include "planner/ItemPropertyValuePrefab.h"
#include "planner/heroes/GuiPageHeroInfo.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "shell/Korvana.h"

#include <gtest/gtest.h>

class HeroesAppTest : public ::testing::Test {
protected:
    static constexpr int kHeroCount = 16;

    HeroesAppTest() : mApp(HeadlessAppOptions{{}, 10, false}) {
        for (GuiPageWithFilter* planner : mApp.GetScene().Registry().Planners()) {
            if (auto* heroes = dynamic_cast<GuiPageHeroes*>(planner)) {
                mHeroes = heroes;
            }
        }
        std::vector<std::unique_ptr<Hero>> heroes;
        for (int id = 0; id < kHeroCount; ++id) {
            heroes.push_back(heroes_fixture::MakeHero(id, id == 2 || id == 5));
        }
        mHeroes->mModel.SetEntries(std::move(heroes));
        mApp.Frame();
        Korvana::Instance->ProcessInput(true, 0);
        mHeroes->SelectFromGui(mApp.Window().mCurPage);
    }

    ~HeroesAppTest() override {
        GuiPageHeroes::sGlobalQuality = 0;
        GuiPageHeroes::sOfferEditor = nullptr;
        GuiFilterPanel::sCommonParams = true;
        GuiFilterPanel::sHideDonateItems = true;
    }

    GuiFilterPanel& Panel() const { return *GuiFilterPanel::Instance; }
    GuiPageHeroInfo& InfoPage() const { return *GuiPageHeroInfo::Instance; }
    Hero& HeroWithId(int id) const { return *mHeroes->mModel.Find(id); }
    /// Adds `property` to the filter list as a tap on its label does (which applies the filter).
    void Filter(int property) {
        Panel().AddFilterProperty(Panel().mAllProperties[static_cast<std::size_t>(property)]);
    }
    /// The totals row of `property` as shown: its value text, or empty while hidden.
    static QString Shown(int property) {
        const ItemPropertyValuePrefab* row =
            Korvana::sItemProperties[static_cast<std::size_t>(property)];
        return row->Object()->isVisibleTo(row->Object()->parentWidget()) ? row->mValueText->text()
                                                                         : QString();
    }
    const QString& Code() const { return mHeroes->mCodeString; }
    /// Opens the detail page of the hero at ranking position `position`, as a tap on its tile.
    void OpenHeroAt(int position) {
        for (const std::unique_ptr<RosterTile>& tile : mHeroes->mTiles) {
            if (tile->mEntry == mHeroes->mModel.At(position)) {
                mHeroes->OnTileSelected(*tile);
            }
        }
    }

    HeadlessApp mApp;
    GuiPageHeroes* mHeroes = nullptr;
};
