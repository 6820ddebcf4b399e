/*
 * Draws one socket's jewel and turns browse taps, list choices, quality toggles and the lock box
 * into edits of that socket. Select stores the socket mirror and the edit flag before drawing; the
 * browsing, quality and lock handlers use mJewelSlot without a null check, so it has to come
 * first. Jewel and quality edits go through JewelSlot, and Refresh then redraws the page from the
 * socket. A jewel's mIdInArray, its index in the model's mJewels and its place in the candidate
 * list must be the same number.
 */
#include "planner/wardrobe/GuiPageJewelInfo.h"

#include "gui/GuiSound.h"
#include "gui/QualityHelper.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/DetailWidgets.h"
#include "planner/Pictures.h"
#include "planner/wardrobe/EquipmentPlanner.h"
#include "planner/wardrobe/JewelSlot.h"
#include "planner/wardrobe/model/ItemJewelSlot.h"
#include "planner/wardrobe/model/Jewel.h"

using detail_widgets::SetCheckedSilently;
using detail_widgets::SetShown;

void GuiPageJewelInfo::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageJewelInfo::Select(JewelSlot* jewelSlot, bool isCanEdit) {
    mIsCanEdit = isCanEdit;
    SetShown(mQualityRoot, isCanEdit);
    mJewelSlot = jewelSlot;
    Refresh();
    GuiPage::Select(mItemPage);
}

QString GuiPageJewelInfo::GetTitleText() {
    return LocalizeManager::GetText(32, LocalizeManager::GetText(33));
}

QString GuiPageJewelInfo::GetFixInfo() {
    const QString kind = LocalizeManager::GetText(33);
    // With no socket selected yet, the jewel is null just as for an empty socket, so the report
    // text can be asked for before Select.
    const Jewel* jewel = mJewelSlot ? mJewelSlot->mPattern->mSelectedJewel : nullptr;
    if (!jewel) {
        return GuiPageFix::About(mType, kind);
    }
    return GuiPageFix::About(mType, jewel->mNameId,
                             kind + QStringLiteral(": ") +
                                 LocalizeManager::GetJewelName(jewel->mNameId));
}

void GuiPageJewelInfo::Refresh() {
    MarkTextsCurrent();
    const ItemJewelSlot& socket = *mJewelSlot->mPattern;
    const Jewel* jewel = socket.mSelectedJewel;
    if (mHeading) {
        mHeading->setText(GetTitleText());
    }
    if (jewel) {
        LocalizeManager::FixArabic(mName, LocalizeManager::GetJewelName(jewel->mNameId));
        mBonuses->Show(jewel->GetParams(socket.mQuality));
        // With 10 jewels, the one at index 9 gives 10 < 10, so the next button is hidden there.
        const bool hasNext = jewel->mIdInArray + 1 <
                             static_cast<int>(EquipmentPlanner::sCurrent->Model().mJewels.size());
        // Previous stays available on the first jewel, because stepping back from it empties the
        // socket.
        SetShown(mButtonPrev, mIsCanEdit);
        SetShown(mButtonNext, mIsCanEdit && hasNext);
        SetCheckedSilently(mLock, socket.mIsLocked);
    } else {
        LocalizeManager::FixArabic(mName, pictures::kNoJewelText);
        mBonuses->Hide();
        SetShown(mButtonPrev, false);
        SetShown(mButtonNext, mIsCanEdit);
        SetCheckedSilently(mLock, false);
    }
    SetShown(mLock, mIsCanEdit);
    pictures::ShowJewel(mSlot, mItemSlot, socket.mSelectedJewel, socket.mQuality);
    detail_widgets::CheckOnly(mQuality, socket.mQuality);
    // Candidates are pushed in mJewels order with none left out, because PreviewCandidate and
    // TakeCandidate use the list position as an index into mJewels. Sorting or filtering here
    // would select the wrong jewel.
    std::vector<Candidate> candidates;
    for (const Jewel* each : EquipmentPlanner::sCurrent->Model().mJewels) {
        candidates.push_back({LocalizeManager::GetJewelName(each->mNameId),
                              each->GetParams(socket.mQuality), each->mIsDonate, false});
    }
    ShowCandidates(std::move(candidates), jewel ? jewel->mIdInArray : -1);
}

void GuiPageJewelInfo::PreviewCandidate(int candidate) {
    const Jewel* jewel =
        EquipmentPlanner::sCurrent->Model().mJewels[static_cast<std::size_t>(candidate)];
    // The preview edits a copy of the models, where mPattern would still point into the live
    // wardrobe. The socket is therefore passed on as its place, and the jewel as its kind, both
    // captured by value.
    const auto place = EquipmentPlanner::sCurrent->Model().PlaceOf(mJewelSlot->mPattern);
    if (!mIsCanEdit || !place || jewel == mJewelSlot->mPattern->mSelectedJewel) {
        BuildPreview::Clear();
        return;
    }
    const int jewelKind = jewel->mType;
    BuildPreview::Show({SavedPlanner::Wardrobe,
                        [place = *place, jewelKind](BuildModels& copy) {
                            copy.mWardrobe.TakeJewel(place.first, place.second, jewelKind);
                        }},
                       LocalizeManager::GetJewelName(jewel->mNameId));
}

void GuiPageJewelInfo::TakeCandidate(int candidate) {
    const std::vector<Jewel*>& jewels = EquipmentPlanner::sCurrent->Model().mJewels;
    if (!mIsCanEdit || candidate < 0 || candidate >= static_cast<int>(jewels.size())) {
        return;
    }
    mJewelSlot->SelectJewel(jewels[static_cast<std::size_t>(candidate)]);
    Refresh();
}

void GuiPageJewelInfo::OnNext() {
    if (!mIsCanEdit) {
        return;
    }
    const std::vector<Jewel*>& jewels = EquipmentPlanner::sCurrent->Model().mJewels;
    const Jewel* jewel = mJewelSlot->mPattern->mSelectedJewel;
    const int position = jewel ? jewel->mIdInArray + 1 : 0;
    if (position >= static_cast<int>(jewels.size())) {
        SetShown(mButtonNext, false);
        return;
    }
    TakeCandidate(position);
}

void GuiPageJewelInfo::OnPrev() {
    if (!mIsCanEdit) {
        return;
    }
    const Jewel* jewel = mJewelSlot->mPattern->mSelectedJewel;
    if (!jewel) {
        SetShown(mButtonPrev, false);
        return;
    }
    // Index 3 steps to 2, while index 0 gives -1 and selects nullptr. The call bypasses
    // TakeCandidate, which rejects negative positions and so could not empty the socket.
    const int position = jewel->mIdInArray - 1;
    mJewelSlot->SelectJewel(
        position < 0
            ? nullptr
            : EquipmentPlanner::sCurrent->Model().mJewels[static_cast<std::size_t>(position)]);
    Refresh();
}

void GuiPageJewelInfo::OnQuality(const QualityHelper& _helper) {
    // A toggle being switched off, or one naming the quality the socket already has, must not
    // cause an edit.
    if (!mIsCanEdit || !_helper.mToggle || !_helper.mToggle->isChecked() ||
        _helper.mQuality == mJewelSlot->mPattern->mQuality) {
        return;
    }
    GuiSound::Click();
    mJewelSlot->SelectQuality(_helper.mQuality);
    Refresh();
}

void GuiPageJewelInfo::OnLocked() {
    if (mLock) {
        mJewelSlot->OnLocked(mLock->isChecked());
    }
}
