/*
 * Shows one talent of a shared TalentTrees model and passes slider moves and the unlock button on
 * to that model. Select chooses the talent, sets the slider's range and fills the page; after
 * that, OnTreesChanged, hooked up in Init, refills it when the trees report a change. The handlers
 * leave the refill to that callback, apart from putting the slider back. Changes made to the
 * slider by the page itself are silenced, so that they do not come back as the user's.
 */
#include "academy/talents/GuiPageTalentInfo.h"

#include "academy/AcademyTexts.h"
#include "academy/talents/TalentPoints.h"
#include "academy/talents/model/TalentContent.h"
#include "engine/Widgets.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/model/PropertyText.h"

#include <QSignalBlocker>
#include <algorithm>

using engine::SetShown;

void GuiPageTalentInfo::Init() {
    Register(this);
    // Registered once even if Init runs again, or each change would redraw the page several times.
    // The callback holds a bare pointer to this page, so the page has to live as long as the trees
    // call it.
    if (mTrees && !mFollowing) {
        mTrees->mOnChanged.push_back([this] { OnTreesChanged(); });
        mFollowing = true;
    }
    GuiPage::Init();
}

QString GuiPageTalentInfo::GetTitleText() {
    return LocalizeManager::GetText(32, mTalent ? LocalizeManager::GetTalentName(mTalent->mNameId)
                                                : QString());
}

QString GuiPageTalentInfo::GetFixInfo() {
    const EnumPage page = mPrevPage ? mPrevPage->mType : EnumPage::None;
    const QString tree = mPrevPage ? mPrevPage->GetTitleText() : QString();
    if (!mTalent) {
        return GuiPageFix::About(page, tree);
    }
    return GuiPageFix::About(page, mTalent->mNameId,
                             tree + QStringLiteral(". ") +
                                 LocalizeManager::GetTalentName(mTalent->mNameId));
}

void GuiPageTalentInfo::Select(Talent* talent) {
    if (!talent) {
        return;
    }
    mTalent = talent;
    mCard.SetPicture(TalentPictureName(talent->mPicture));
    if (mSlider) {
        // Shrinking the range can move the slider's value and emit a signal, which would be taken
        // as a level asked for on the newly chosen talent. The range is set before Show, since a
        // slider clamps the value it is given to its range.
        const QSignalBlocker blocker(mSlider);
        mSlider->setRange(0, talent->LevelCount());
    }
    Show();
    GuiPage::Select(mTreesPage);
}

void GuiPageTalentInfo::Update() {
    GuiPage::Update();
    // ShowTexts stores the language it used, so this redraws once per change. The whole page is
    // refilled because the needs line and the level chips are translated too.
    if (mTalent && mTextsLanguage != LocalizeManager::sLanguage) {
        Show();
    }
}

void GuiPageTalentInfo::OnTreesChanged() {
    // A page that is not selected can skip the redraw, since Select fills it again before opening
    // it.
    if (mIsSelected && mTalent) {
        Show();
    }
}

void GuiPageTalentInfo::ShowTexts() {
    mTextsLanguage = LocalizeManager::sLanguage;
    if (mHeading) {
        LocalizeManager::FixArabic(mHeading, GetTitleText());
    }
    mCard.SetName(LocalizeManager::GetTalentName(mTalent->mNameId));
    if (mParam) {
        LocalizeManager::FixArabic(mParam, LocalizeManager::GetItemProperty(mTalent->mProperty) +
                                               QStringLiteral(": "));
    }
}

// Needs mTalent to be set; the callers check this.
void GuiPageTalentInfo::Show() {
    ShowTexts();
    const Talent& talent = *mTalent;
    const bool locked = talent.IsLocked();
    mCard.Show({talent.mCurLevel, talent.LevelCount(), locked});
    SetShown(mUnlockButton, locked);
    SetShown(mSliderRoot, !locked);
    if (mNeeds) {
        SetShown(mNeeds, locked);
        if (locked) {
            LocalizeManager::FixArabic(
                mNeeds,
                LocalizeManager::GetText(AcademyTexts::TalentNeeds,
                                         LocalizeManager::GetTalentName(talent.mParent->mNameId),
                                         QString::number(talent.mParentLevel)));
        }
    }
    if (mValue) {
        mValue->setText(FormatPropertyValue(talent.mProperty, talent.GetValue()));
    }
    for (std::size_t k = 0; k < mLevelValues.size(); ++k) {
        QLabel* chip = mLevelValues[k];
        const int level = static_cast<int>(k) + 1;
        SetShown(chip, level <= talent.LevelCount());
        // Chips beyond the talent's last level are hidden above and left unfilled, so no value is
        // read for them.
        if (!chip || level > talent.LevelCount()) {
            continue;
        }
        chip->setText(LocalizeManager::GetText(77, QString::number(level)) + u'\n' +
                      FormatPropertyValue(talent.mProperty, talent.mValuePerLevel[k]));
        // For a talent at level 3, chips 1 and 2 are "taken", 3 is "current" and the rest are
        // "open".
        engine::SetStyleProperty(chip, "state",
                                 level == talent.mCurLevel  ? QStringLiteral("current")
                                 : level < talent.mCurLevel ? QStringLiteral("taken")
                                                            : QStringLiteral("open"));
    }
    SetupSlider(talent.mCurLevel);
}

void GuiPageTalentInfo::SetupSlider(int value) {
    if (mSlider && mSlider->value() != value) {
        const QSignalBlocker blocker(mSlider);
        mSlider->setValue(value);
    }
}

void GuiPageTalentInfo::OnTalentLevelChanged() {
    if (!mTalent || !mSlider || !mTrees) {
        return;
    }
    // SetLevel gives back the level the talent ends up with, which may differ from the one asked
    // for.
    const int level = mTrees->SetLevel(*mTalent, mSlider->value(), TalentPointsLimit());
    // Springs back when the points do not allow the level asked for.
    SetupSlider(level);
}

void GuiPageTalentInfo::PreviewLevel(int level) {
    if (!mTalent || !mTrees) {
        return;
    }
    const std::vector<Talent*>& talents = mTrees->Talents();
    // The preview works on a copy of the models, where this talent is another object, so it is
    // found again by its position. A talent not in the list gives the list's size, which the check
    // in the lambda turns into no change.
    const auto index = static_cast<std::size_t>(std::find(talents.begin(), talents.end(), mTalent) -
                                                talents.begin());
    const int limit = TalentPointsLimit();
    BuildPreview::Show({SavedPlanner::Talents,
                        [index, level, limit](BuildModels& copy) {
                            const std::vector<Talent*>& same = copy.mTalents.Talents();
                            if (index < same.size()) {
                                copy.mTalents.SetLevel(*same[index], level, limit);
                            }
                        }},
                       LocalizeManager::Compose(
                           {LocalizeManager::GetTalentName(mTalent->mNameId), QStringLiteral(" "),
                            LocalizeManager::GetText(77, QString::number(level))}));
}

void GuiPageTalentInfo::OnUnlock() {
    if (mTalent && mTrees) {
        mTrees->Unlock(*mTalent, TalentPointsLimit());
    }
}
