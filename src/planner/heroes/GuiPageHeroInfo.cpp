/*
 * Fills the shared roster detail page with what is particular to a hero and lets its quality be
 * changed. Select passes the hero to SelectEntry, and ShowEntry draws it from mEntry. A quality
 * toggle changes the hero itself, then tells the planner, then refreshes this page.
 */
#include "planner/heroes/GuiPageHeroInfo.h"

#include "gui/GuiSound.h"
#include "gui/QualityHelper.h"
#include "localisation/LocalizeManager.h"
#include "planner/DetailWidgets.h"
#include "planner/Pictures.h"
#include "planner/RosterPlanner.h"
#include "planner/heroes/model/Hero.h"

void GuiPageHeroInfo::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageHeroInfo::Select(Hero* hero, bool isCanEdit, bool isForMarket) {
    detail_widgets::SetShown(mQualityRoot, isCanEdit);
    SelectEntry(hero, isCanEdit, isForMarket);
}

Hero* GuiPageHeroInfo::ShownHero() const {
    // The heroes page is this page's planner, so every entry it shows is a hero.
    return static_cast<Hero*>(mEntry);
}

QString GuiPageHeroInfo::EntryName() const {
    return LocalizeManager::GetHero(mEntry->mId);
}

Candidate GuiPageHeroInfo::CandidateOf(const RosterEntry& entry) const {
    const auto& shown = static_cast<const Hero&>(entry);
    return {LocalizeManager::GetHero(entry.mId), shown.GetParams(), entry.mIsDonate, false};
}

void GuiPageHeroInfo::ShowEntry() {
    const Hero& hero = *ShownHero();
    LocalizeManager::FixArabic(mName, EntryName());
    // Both values index the text tables unchecked: the ability must be 0 to 2 and the attack type
    // 0 or 1. Ability 1 with attack type 0 joins the texts 166 and 168.
    const auto ability = static_cast<std::size_t>(hero.mAbilityType);
    const auto attack = static_cast<std::size_t>(hero.mAttackType);
    LocalizeManager::FixArabic(mAbilityLine, LocalizeManager::GetText(kAbilityTexts[ability]) +
                                                 QStringLiteral(" · ") +
                                                 LocalizeManager::GetText(kAttackTexts[attack]));
    mBonuses->Show(hero.GetParams());
    pictures::SetFrame(mSlot, pictures::QualityFrame(hero.mQuality));
    pictures::ShowPicture(mItemSlot, pictures::HeroPicture(hero.mId));
    // Should checking the toggle report back to OnQuality, the quality equals the hero's own and
    // nothing is edited.
    detail_widgets::CheckOnly(mQuality, hero.mQuality);
}

// Acts only on a toggle that is switched on, so the one switched off in the same change is
// ignored. Choosing the quality the hero already has makes no sound and no edit.
void GuiPageHeroInfo::OnQuality(const QualityHelper& _helper) {
    Hero* hero = ShownHero();
    if (!hero || !mIsCanEdit || !_helper.mToggle || !_helper.mToggle->isChecked() ||
        _helper.mQuality == hero->mQuality) {
        return;
    }
    GuiSound::Click();
    // The hero must change before the two calls below, or the planner and this page would work
    // from the old quality.
    hero->OnQualityChanged(_helper.mQuality, Fill::Forced);
    mPlanner->OnEntryEdited();
    Refresh();
}
