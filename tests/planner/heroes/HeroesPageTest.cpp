// The heroes page and the hero detail page in the booted app: ranking by the filter with the
// tiles in ranking order, the global quality, codes applied and written, the detail page's
// quality, lock, inclusion and browsing, and the market mode.
#include "HeroesAppFixture.h"
#include "gui/GuiPageButtonHelper.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "gui/QualityHelper.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/RosterOfferEditor.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <QCheckBox>
#include <algorithm>

using namespace heroes_fixture;

namespace {

// Exercises the heroes page, its detail page and its market mode in a headless app, on sixteen
// made-up heroes whose infantry attack is id + 1 + quality. Filters, codes and quality changes all
// end in a new ranking, which the cases read back from the written code, the totals, the tile
// order and the detail page. A code lists the included heroes in ranking order as hexadecimal id,
// quality and lock. IsOnScreen tests a widget's own hidden state, whatever its parents' state, and
// treats null as not shown.
bool IsOnScreen(const QWidget* widget) {
    return widget && !widget->isHidden();
}

constexpr int kArmyDef = 28;

using HeroesPageTest = HeroesAppTest;

TEST_F(HeroesPageTest, IsAPlannerAfterTheWardrobeWithItsTitleAndSaveSlots) {
    const auto& planners = mApp.GetScene().Registry().Planners();
    // The test stops here if the list is short, because planners[2] would then read past its end.
    ASSERT_GE(planners.size(), 3U);
    EXPECT_EQ(planners[2], mHeroes) << "after the wardrobe and the talents";
    EXPECT_EQ(mApp.Window().mCurPage, mHeroes);
    EXPECT_EQ(mHeroes->GetTitleText(), LocalizeManager::GetText(GuiPageHeroes::kTitleText));
    EXPECT_EQ(mHeroes->GetFixInfo(), mHeroes->GetTitleText());
    EXPECT_EQ(mHeroes->GetSaveLoadPrefix(), QStringLiteral("SH_"));
    EXPECT_FALSE(mHeroes->IsNotSaveLoad());
    EXPECT_FALSE(Panel().IsShown()) << "the filter panel is closable and hidden at first";
}

TEST_F(HeroesPageTest, AnEmptyFilterIncludesTheHeroesInIdOrderAndTheTilesFollow) {
    mHeroes->ApplyFilter();
    // Fourteen of the sixteen heroes are listed; 02 and 05 are donate and left out.
    EXPECT_EQ(Code(), QStringLiteral("00@0@0:01@0@0:03@0@0:04@0@0:06@0@0:07@0@0:08@0@0:09@0@0:"
                                     "0A@0@0:0B@0@0:0C@0@0:0D@0@0:0E@0@0:0F@0@0"));
    // 1 + 2 + ... + 16 at white, but for the donate heroes 2 and 5 (3 and 6).
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("127%"));
    const std::vector<QWidget*> order = mHeroes->mGrid->Order();
    // Goes over the whole ranking, excluded heroes too: they keep a tile in the grid, and the veil
    // must lie on exactly those.
    for (int p = 0; p < kHeroCount; ++p) {
        const RosterTile* tile = TileOf(mHeroes->mModel.At(p));
        // An assertion rather than an expectation, because the tile is dereferenced next.
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(order[static_cast<std::size_t>(p)], tile->mRoot) << "tile at " << p;
        EXPECT_EQ(IsOnScreen(tile->mNotVisible), !tile->mEntry->mIsVisible) << "veil at " << p;
    }
}

TEST_F(HeroesPageTest, TheFilterRanksTheScoringHeroesToTheFront) {
    Filter(kInfantryAtk);
    // Heroes 15, 14 and 13 lead with 16, 15 and 14.
    EXPECT_TRUE(Code().startsWith(QStringLiteral("0F@0@0:0E@0@0:0D@0@0")));
    // The new entry goes in before the old one is removed, so the filter is not empty in between.
    Filter(kMaxEnergy);
    Panel().RemoveFilterProperty(Panel().EntryOf(kInfantryAtk));
    mHeroes->ApplyFilter();
    // A filter that nobody matches includes nobody, whereas an empty filter includes everyone but
    // the donate heroes.
    EXPECT_EQ(Code(), QString()) << "nobody has maximum energy";
    EXPECT_EQ(Shown(kInfantryAtk), QString());
}

TEST_F(HeroesPageTest, TheGlobalQualityReachesEveryUnlockedHeroAndReRanks) {
    mHeroes->ApplyFilter();
    HeroWithId(1).SetLocked(true);
    // A loose check box takes the part of a quality toggle; the page sees only the pair of box and
    // quality.
    QCheckBox toggle;
    toggle.setChecked(true);
    mHeroes->OnGlobalQuality(QualityHelper(&toggle, 3));
    EXPECT_EQ(GuiPageHeroes::sGlobalQuality, 3);
    EXPECT_EQ(HeroWithId(0).mQuality, 3);
    EXPECT_EQ(HeroWithId(1).mQuality, 0) << "a locked hero keeps its quality";
    // With an empty filter the order stays by id: 00 and 03 take quality 3, while locked 01 keeps
    // 0.
    EXPECT_TRUE(Code().startsWith(QStringLiteral("00@3@0:01@0@1:03@3@0")));
    EXPECT_EQ(pictures::FrameOf(mHeroes->mTiles[0]->mSlot), pictures::QualityFrame(3));
    EXPECT_TRUE(IsOnScreen(mHeroes->mTiles[1]->mLock));

    // Asks for quality 4 with the box off. If the page acted on that, the static would no longer
    // be 3.
    toggle.setChecked(false);
    mHeroes->OnGlobalQuality(QualityHelper(&toggle, 4));
    EXPECT_EQ(GuiPageHeroes::sGlobalQuality, 3) << "a toggle turned off does nothing";
}

TEST_F(HeroesPageTest, TheExampleCodeIsAppliedToTheFrontAndWrittenBack) {
    mHeroes->CodeApply(QStringLiteral("0C@4@0:03@3@1"));
    EXPECT_EQ(Code(), QStringLiteral("0C@4@0:03@3@1"));
    EXPECT_EQ(mHeroes->mModel.At(0)->mId, 12);
    EXPECT_EQ(mHeroes->mModel.At(1)->mId, 3);
    EXPECT_TRUE(HeroWithId(3).mLocked);
    // 12 + 1 + 4 and 3 + 1 + 3; training speed 8 and 6.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("24%"));
    EXPECT_EQ(Shown(kTrainingSpeed), QStringLiteral("14%"));
    // Tiles are indexed by hero id, so hero 12's tile has to stand first in the grid.
    EXPECT_EQ(mHeroes->mGrid->Order().front(), mHeroes->mTiles[12]->mRoot);
    // One readable hero is enough, and the unreadable part before it does no harm. In the next
    // line hexadecimal 40 is id 64, beyond the sixteen heroes.
    EXPECT_TRUE(mHeroes->HasItems(QStringLiteral("zz:03@1@0")));
    EXPECT_FALSE(mHeroes->HasItems(QStringLiteral("40@1@0")));
}

TEST_F(HeroesPageTest, WithTheCommonTotalsOffTheTotalsAreTheHeroesAlone) {
    // The shipped helmet 0 gives army defence, which no made-up hero has.
    GuiPageWardrobe::Instance->CodeApply(QStringLiteral("00@4....0:FF:FF:FF:FF:FF"));
    mHeroes->CodeApply(QStringLiteral("0C@4@0"));
    // While the common totals are on, the helmet's defence shows up on the heroes page too.
    EXPECT_NE(Shown(kArmyDef), QString());
    // This only sets the static; the CodeApply that follows brings the totals up to date.
    GuiFilterPanel::sCommonParams = false;
    mHeroes->CodeApply(QStringLiteral("03@3@0"));
    // Hero 3 at quality 3 gives 3 + 1 + 3 = 7.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("7%"));
    EXPECT_EQ(Shown(kArmyDef), QString());
}

// Each case starts with the top hero open. The filter has to come first, because position 0 is
// hero 15 only once infantry attack ranks the heroes.
class HeroInfoPageTest : public HeroesAppTest {
protected:
    HeroInfoPageTest() {
        Filter(kInfantryAtk);
        OpenHeroAt(0);
    }
};

TEST_F(HeroInfoPageTest, ShowsTheHeroWithItsBonusLinesAndContributions) {
    EXPECT_EQ(mApp.Window().mCurPage, &InfoPage());
    EXPECT_EQ(InfoPage().mEntry->mId, 15);
    EXPECT_EQ(InfoPage().GetTitleText(),
              LocalizeManager::GetText(32, LocalizeManager::GetHero(15)));
    EXPECT_EQ(InfoPage().GetFixInfo(),
              mHeroes->GetTitleText() + ". " + LocalizeManager::GetHero(15));
    EXPECT_EQ(InfoPage().mAbilityLine->text(), LocalizeManager::GetText(165) +
                                                   QStringLiteral(" · ") +
                                                   LocalizeManager::GetText(168));
    const auto& lines = InfoPage().mBonuses->Lines();
    ASSERT_GE(lines.size(), 1U);
    // Hero 15 at quality 0 gives 15 + 1 = 16, and the weight of 1.0 leaves it unchanged in the
    // filter column.
    EXPECT_EQ(lines[0].mValue->text(), QStringLiteral("16%"));
    EXPECT_EQ(lines[0].mFilter->text(), QStringLiteral("(1.0) 16.00"));
    EXPECT_EQ(InfoPage().mBonuses->FilterTotal(), 16.0f);
    EXPECT_TRUE(IsOnScreen(InfoPage().mExcludeButton));
    EXPECT_FALSE(IsOnScreen(InfoPage().mIncludeButton));
    EXPECT_FALSE(IsOnScreen(InfoPage().mNotVisibleSlot));
    EXPECT_TRUE(IsOnScreen(InfoPage().mLock));
    EXPECT_TRUE(InfoPage().mQuality[0]->isChecked());
}

TEST_F(HeroInfoPageTest, BrowsingStopsAtBothEnds) {
    InfoPage().OnPrev();
    EXPECT_EQ(InfoPage().mEntry->mId, 15) << "nothing before the first";
    EXPECT_FALSE(IsOnScreen(InfoPage().mButtonPrev));
    // Browsing follows the ranking and not the code, so the fifteen steps also pass the excluded
    // donate heroes at the back.
    for (int p = 1; p < kHeroCount; ++p) {
        InfoPage().OnNext();
        EXPECT_EQ(InfoPage().mEntry, mHeroes->mModel.At(p));
        EXPECT_TRUE(IsOnScreen(InfoPage().mButtonPrev));
    }
    // One step more than there are heroes; the page must stay on the last.
    InfoPage().OnNext();
    EXPECT_EQ(InfoPage().mEntry, mHeroes->mModel.At(kHeroCount - 1)) << "nothing after the last";
    EXPECT_FALSE(IsOnScreen(InfoPage().mButtonNext));
}

TEST_F(HeroInfoPageTest, ChangingTheQualityWorksOnALockedHeroAndRecomputes) {
    // Works the detail page's own toggle, so the checks below show that it reaches both the hero
    // and the written code.
    InfoPage().mLock->setChecked(true);
    EXPECT_TRUE(HeroWithId(15).mLocked);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("0F@0@1:")));
    // The global quality passes over a locked hero, but a quality picked on the hero's own page
    // applies in spite of the lock.
    InfoPage().mQuality[4]->setChecked(true);
    EXPECT_EQ(HeroWithId(15).mQuality, 4);
    EXPECT_TRUE(Code().startsWith(QStringLiteral("0F@4@1:")));
    // 15 + 1 + 4 = 20.
    EXPECT_EQ(InfoPage().mBonuses->Lines()[0].mValue->text(), QStringLiteral("20%"));
    EXPECT_EQ(pictures::FrameOf(InfoPage().mSlot), pictures::QualityFrame(4));
}

TEST_F(HeroInfoPageTest, IncludingAHeroAndGoingBackMovesItToTheFront) {
    // Hero 5 is donate: excluded, at the back.
    while (InfoPage().mEntry->mId != 5) {
        // OnNext stays put at the last hero, so this loop ends only because the ranking also holds
        // excluded heroes.
        InfoPage().OnNext();
    }
    EXPECT_TRUE(IsOnScreen(InfoPage().mIncludeButton));
    EXPECT_TRUE(IsOnScreen(InfoPage().mNotVisibleSlot));
    InfoPage().OnVisible(true);
    EXPECT_TRUE(HeroWithId(5).mIsVisible);
    EXPECT_FALSE(IsOnScreen(InfoPage().mNotVisibleSlot));
    // The code includes the hero at once, while the detail page is still open.
    EXPECT_TRUE(Code().contains(QStringLiteral("05@0@0")));
    mApp.Window().OnClose();
    EXPECT_EQ(mApp.Window().mCurPage, mHeroes);
    // The position is read after the page has closed, since going back can reorder the ranking.
    const int position = HeroWithId(5).mIdInArray;
    // The front means the group of included heroes, not position 0: nobody ahead of hero 5 may be
    // excluded.
    for (int p = 0; p < position; ++p) {
        EXPECT_TRUE(mHeroes->mModel.At(p)->mIsVisible) << "an excluded hero before it at " << p;
    }
    EXPECT_EQ(mHeroes->mGrid->Order()[static_cast<std::size_t>(position)],
              mHeroes->mTiles[5]->mRoot);
}

// The exchange's offer page, standing in until the exchange is there.
class FakeOfferPage : public GuiPage, public RosterOfferEditor {
public:
    // Object() is the widget handed to the base, which is already constructed by then; keeping it
    // in a unique_ptr ties its life to this page.
    FakeOfferPage() : GuiPage(new QWidget, EnumPage::None), mOwnedObject(Object()) {}
    GuiPage* OfferPage() override { return this; }
    void SelectFromHeroes(const QString& code) override {
        mSavedHeroes = code;
        // Makes this page current again, which the saving test checks.
        Select(nullptr);
    }
    void SelectFromFams(const QString&) override {}

    std::unique_ptr<QWidget> mOwnedObject;
    QString mSavedHeroes;
};

class HeroesMarketModeTest : public HeroesAppTest {
protected:
    HeroesMarketModeTest() {
        GuiPageHeroes::sOfferEditor = &mOffer;
        // Each case starts with the offer page current, as if the heroes were being opened from an
        // offer.
        mOffer.Select(mApp.Window().mCurPage);
    }
    FakeOfferPage mOffer;
};

TEST_F(HeroesMarketModeTest, ShowsTheOffersHeroesUnlockedWithAnEmptyFilterAtWhite) {
    // A filter, a global quality and a lock on a hero outside the offer: three traces of the
    // player's own build that market mode must set aside.
    Filter(kInfantryAtk);
    GuiPageHeroes::sGlobalQuality = 3;
    HeroWithId(9).SetLocked(true);
    mHeroes->SelectForMarket(QStringLiteral("0C@4@0:03@3@1"), false, &mOffer);
    EXPECT_EQ(mApp.Window().mCurPage, mHeroes);
    EXPECT_TRUE(GuiFilterPanel::sFilter.empty());
    EXPECT_EQ(GuiPageHeroes::sGlobalQuality, 0);
    // The offer's own qualities 4 and 3 stay although the global quality is back to 0; only the
    // lock of hero 3 is dropped.
    EXPECT_EQ(Code(), QStringLiteral("0C@4@0:03@3@0"));
    EXPECT_FALSE(HeroWithId(9).mLocked);
    // 12 + 1 + 4 and 3 + 1 + 3 make 24.
    EXPECT_EQ(Shown(kInfantryAtk), QStringLiteral("24%")) << "the offer's heroes alone";
    EXPECT_FALSE(mHeroes->HasFilter());
    EXPECT_FALSE(IsOnScreen(mHeroes->mQualityRoot));
    // The second argument was false, so the offer can be looked at but not changed, and there is
    // nothing to save.
    EXPECT_FALSE(IsOnScreen(mHeroes->mSaveMarket));

    OpenHeroAt(0);
    EXPECT_FALSE(IsOnScreen(InfoPage().mLock));
    EXPECT_FALSE(IsOnScreen(InfoPage().mExcludeButton)) << "read-only";
    EXPECT_FALSE(IsOnScreen(InfoPage().mQualityRoot));
}

TEST_F(HeroesMarketModeTest, SavingHandsTheCodeToTheOfferAndBackLeavesWithout) {
    mHeroes->SelectForMarket(QStringLiteral("0C@4@0"), true, &mOffer);
    EXPECT_TRUE(IsOnScreen(mHeroes->mSaveMarket));
    OpenHeroAt(0);
    EXPECT_TRUE(IsOnScreen(InfoPage().mExcludeButton)) << "editing allowed";
    EXPECT_FALSE(IsOnScreen(InfoPage().mLock)) << "no locks in market mode";
    mApp.Window().OnClose();
    // The code locks hero 7, yet the saved code below must carry it unlocked, since an offer has
    // no locks.
    mHeroes->CodeApply(QStringLiteral("0C@4@0:07@1@1"));
    mHeroes->OnSaveMarket();
    EXPECT_EQ(mOffer.mSavedHeroes, QStringLiteral("0C@4@0:07@1@0"));
    EXPECT_EQ(mApp.Window().mCurPage, &mOffer);

    // A second visit that is left without saving: going back must also end on the offer page.
    mHeroes->SelectForMarket(QStringLiteral("0C@4@0"), true, &mOffer);
    mHeroes->SelectPrevPage();
    EXPECT_EQ(mApp.Window().mCurPage, &mOffer);
}

TEST_F(HeroesMarketModeTest, TheShownPagesLeftPanelToggleBringsTheOwnBuildBack) {
    // A locked hero of quality 1 makes the own build easy to tell from the offer, in its quality
    // as well as its lock.
    mHeroes->CodeApply(QStringLiteral("07@1@1"));
    const QString ownBuild = Code();
    mHeroes->SelectForMarket(QStringLiteral("0C@4@0"), false, &mOffer);
    // If the offer had not replaced the build, the final comparison would pass without anything
    // having been brought back.
    ASSERT_NE(Code(), ownBuild);
    const auto& buttons = mApp.GetScene().PageButtons();
    const auto heroesButton =
        std::find_if(buttons.begin(), buttons.end(),
                     [this](const auto& button) { return button->mPage->IfBuilt() == mHeroes; });
    // The iterator is dereferenced from here on, so the button must have been found.
    ASSERT_NE(heroesButton, buttons.end());
    ASSERT_TRUE((*heroesButton)->IsOn()) << "the shown page's toggle";
    (*heroesButton)->mToggle->click();
    EXPECT_EQ(mApp.Window().mCurPage, mHeroes);
    // Clicking a toggle that is on would turn it off, so the page has to set it on again.
    EXPECT_TRUE((*heroesButton)->IsOn());
    EXPECT_FALSE(mHeroes->mIsForMarket);
    EXPECT_EQ(Code(), ownBuild);
    EXPECT_TRUE(mHeroes->HasFilter());
    EXPECT_TRUE(IsOnScreen(mHeroes->mQualityRoot));
    // Outside market mode there is no offer to return to, so going back asks whether to leave.
    mHeroes->SelectPrevPage();
    EXPECT_EQ(mApp.Window().mCurPage, GuiPageOkCancel::Need()) << "the leave question";
}

} // namespace
