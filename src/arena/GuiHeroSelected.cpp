/*
 * Keeps a hero slot's data and widgets in step, and passes taps and picks on a lineup slot to its
 * host page. The veil doubles as state: a slot accepts taps only while its veil is hidden.
 */
#include "arena/GuiHeroSelected.h"

#include "arena/model/ColliseumTeam.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/Pictures.h"
#include "planner/heroes/model/Hero.h"

void GuiHeroSelected::Init(const Hero* _pattern) {
    mHero = _pattern;
    mIsSelected = false;
    mId = HeroMask(_pattern->mId);
    pictures::ShowPicture(mImage, pictures::HeroPicture(_pattern->mId));
    engine::SetShown(mSelected, false);
    RefreshName();
}

void GuiHeroSelected::RefreshName() const {
    if (mName) {
        mName->setText(mHero ? LocalizeManager::GetHero(mHero->mId) : QString());
    }
}

// Leaves the marker and the name label as they are.
void GuiHeroSelected::Reset() {
    mHero = nullptr;
    mId = 0;
    pictures::ShowPicture(mImage, QString());
}

// The flag is inverted: SetActive(false) sets `mIsSelected` and shows the marker.
void GuiHeroSelected::SetActive(bool _isActive) {
    mIsSelected = !_isActive;
    engine::SetShown(mSelected, mIsSelected);
}

void GuiHeroColliseumEnemy::Disable(bool _is) {
    engine::SetShown(mDisabled, _is);
    Reset();
}

bool GuiHeroColliseumEnemy::IsOpen() const {
    // Asks relative to the parent, so a hidden page does not make a veiled slot count as open.
    // Without a veil widget the slot is never open.
    return mDisabled && !mDisabled->isVisibleTo(mDisabled->parentWidget());
}

void GuiHeroColliseumEnemy::OnSelect() {
    if (IsOpen()) {
        mPage->PreSelectEnemy(mIndex);
    }
}

void GuiHeroColliseumEnemy::OnSelected(const Hero* _hero) {
    Init(_hero);
    // Hides the veil directly, since Disable(false) would empty the slot just filled.
    engine::SetShown(mDisabled, false);
    mPage->OnEnemySelected(mIndex);
}

void GuiHeroColliseumEnemy::OnSelectOther() {
    if (IsOpen()) {
        mPage->PreSelectOther(mIndex);
    }
}

void GuiHeroColliseumEnemy::OnSelectedOther(const Hero* _hero) {
    Init(_hero);
    engine::SetShown(mDisabled, false);
    mPage->OnOtherSelected(mIndex);
}
