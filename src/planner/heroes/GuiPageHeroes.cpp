/*
 * Supplies the hero's side of the generic roster page and adds the global quality. Both the
 * toggles and the market preparation end in OnGlobalQuality(int), which keeps the static value,
 * the model and the toggles in step before it ranks again.
 */
#include "planner/heroes/GuiPageHeroes.h"

#include "gui/GuiSound.h"
#include "gui/QualityHelper.h"
#include "planner/DetailWidgets.h"
#include "planner/Pictures.h"
#include "planner/heroes/GuiPageHeroInfo.h"

void GuiPageHeroes::Init() {
    Register(this);
    GuiPageRoster::Init();
}

QString GuiPageHeroes::GetTitleText() {
    return LocalizeManager::GetText(kTitleText);
}

// The filter comes last because heroes score by their bonuses at their quality; applied earlier,
// it would rank them by the old one.
void GuiPageHeroes::OnGlobalQuality(int quality) {
    sGlobalQuality = quality;
    mModel.SetGlobalQuality(quality);
    detail_widgets::CheckOnly(mQualityToggles, quality);
    ApplyFilter();
}

// The toggle being switched off is ignored. Choosing the current quality again still clicks but
// does not rank the heroes anew.
void GuiPageHeroes::OnGlobalQuality(const QualityHelper& helper) {
    if (!helper.mToggle || !helper.mToggle->isChecked()) {
        return;
    }
    GuiSound::Click();
    if (helper.mQuality != sGlobalQuality) {
        OnGlobalQuality(helper.mQuality);
    }
}

void GuiPageHeroes::OnTileSelected(RosterTile& tile) {
    GuiPageHeroInfo::Need()->Select(static_cast<Hero*>(tile.mEntry), mIsCanEdit, mIsForMarket);
}

QString GuiPageHeroes::TileFrame(const Hero& hero) const {
    return pictures::QualityFrame(hero.mQuality);
}

QString GuiPageHeroes::EntryPicture(const Hero& hero) const {
    return pictures::HeroPicture(hero.mId);
}

QString GuiPageHeroes::EntryName(const Hero& hero) const {
    return LocalizeManager::GetHero(hero.mId);
}

void GuiPageHeroes::ShowMode() {
    engine::SetShown(mQualityRoot, !mIsForMarket);
}

// Entering through the int overload resets the unlocked heroes to white without a click sound, and
// even when the global quality is already 0.
void GuiPageHeroes::PrepareMarket() {
    OnGlobalQuality(0);
}

void GuiPageHeroes::SaveToOffer(RosterOfferEditor& editor, const QString& code) {
    editor.SelectFromHeroes(code);
}
