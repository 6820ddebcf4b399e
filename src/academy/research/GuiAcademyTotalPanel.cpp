/*
 * Sums the planned research into `mLevel` and slides the panel that shows it in and out at the
 * window's edge. `Place` works out a shown and a hidden position, `StartSlide` sets the end time
 * of a slide, `Update` moves the panel on each frame until `Settle` fixes the final state. `mTime`
 * holds -1 while nothing slides. `Init` must run after the scene has set the widgets and before
 * the panel is enabled, shown or hidden.
 */
#include "academy/research/GuiAcademyTotalPanel.h"

#include "academy/AcademyTexts.h"
#include "academy/research/model/Academy.h"
#include "academy/research/model/ResearchTime.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

#include <algorithm>

using engine::SetShown;

GuiAcademyTotalPanel::GuiAcademyTotalPanel() {
    engine::FrameLoop::Instance().Add(this);
}

bool GuiAcademyTotalPanel::IsActive() const {
    // Frames are needed during a slide, and also when a visible panel still holds text of another
    // language, which `Update` then rewrites.
    return mTime != -1 ||
           (mTransform && mTransform->isVisible() && mTextsLanguage != LocalizeManager::sLanguage);
}

void GuiAcademyTotalPanel::MoveTo(const QPoint& position) {
    // A mirrored window has the panel stand at its left edge and slide out that way.
    engine::MoveInReadingDirection(mTransform, position);
}

void GuiAcademyTotalPanel::Init() {
    Register(this);
    // The inverse of the duration turns the milliseconds left into a fraction: with 250 ms, 100 ms
    // left give 0.4.
    mTimeParam = 1.0f / static_cast<float>(mAnimateTime);
    mIsShow = false;
    mTime = -1;
    Place();
    SetDisable();
}

void GuiAcademyTotalPanel::SetOpenButtonsShown(bool shown) const {
    for (const QPointer<QWidget>& button : mOpenButtons) {
        SetShown(button, shown);
    }
}

void GuiAcademyTotalPanel::Place() {
    QWidget* parent = mTransform ? mTransform->parentWidget() : nullptr;
    if (!parent || !mAlongside) {
        return;
    }
    // The layouts must be settled first, or the position and height read below could be stale.
    engine::RebuildLayoutsAroundNow(mAlongside);
    const QPoint top = mAlongside->mapTo(parent, QPoint(0, 0));
    mTransform->resize(mTransform->width(), mAlongside->height());
    mShowPos = QPoint(parent->width() - mMargin - mTransform->width(), top.y());
    mHidePos = QPoint(parent->width(), top.y());
    MoveTo(mIsShow ? mShowPos : mHidePos);
}

void GuiAcademyTotalPanel::SetEnable(bool isInteractible) {
    // Set before a following `Show` or `Hide`, because `Settle` reads it for the close button. The
    // open buttons stay as they are until that call.
    mIsInteractible = isInteractible;
    Place();
    SetShown(mTransform, true);
    if (mTransform) {
        mTransform->raise();
    }
}

void GuiAcademyTotalPanel::SetDisable() {
    SetOpenButtonsShown(false);
    SetShown(mTransform, false);
}

void GuiAcademyTotalPanel::Settle(bool shown) {
    mIsShow = shown;
    mTime = -1;
    MoveTo(shown ? mShowPos : mHidePos);
    SetOpenButtonsShown(!shown);
    SetShown(mCloseButton, shown && mIsInteractible);
}

void GuiAcademyTotalPanel::StartSlide(bool shown) {
    // Both kinds of button stay hidden during the slide; `Settle` brings back the one that fits
    // the end state.
    SetOpenButtonsShown(false);
    SetShown(mCloseButton, false);
    mIsShow = shown;
    mTime = GameManager::sMilliseconds + mAnimateTime;
}

void GuiAcademyTotalPanel::Show(bool animated) {
    if (!animated) {
        Settle(true);
    } else if (!mIsShow && mTime == -1) {
        // A request made during a slide is dropped, not queued: the running slide ends where it
        // was heading.
        StartSlide(true);
    }
}

void GuiAcademyTotalPanel::Hide(bool animated) {
    if (!animated) {
        Settle(false);
    } else if (mIsShow && mTime == -1) {
        StartSlide(false);
    }
}

void GuiAcademyTotalPanel::Update() {
    if (mTextsLanguage != LocalizeManager::sLanguage) {
        // The language changed: the academy level line is written here, not by a label of its own,
        // and the window may have turned its direction.
        UpdateTotalPrivate();
        MoveTo(mIsShow ? mShowPos : mHidePos);
    }
    if (mTime == -1) {
        return;
    }
    const qint64 now = GameManager::sMilliseconds;
    if (now > mTime) {
        Settle(mIsShow);
        return;
    }
    // From the start (parameter 1) to the target (parameter 0).
    const float t = std::clamp(mTimeParam * static_cast<float>(mTime - now), 0.0f, 1.0f);
    const QPoint target = mIsShow ? mShowPos : mHidePos;
    const QPoint start = mIsShow ? mHidePos : mShowPos;
    // With 0.4 left the panel still stands 40 percent of the way back from the target.
    MoveTo(target + (start - target) * t);
}

void GuiAcademyTotalPanel::UpdateTotal() {
    // The sum starts from empty, since `CollectDependences` is handed the same accumulator on each
    // call.
    mLevel.Reset();
    if (mState && mState->mModel) {
        mState->mModel->CollectDependences(mLevel);
    }
    UpdateTotalPrivate();
}

void GuiAcademyTotalPanel::AskReset() {
    GuiPageOkCancel::Need()->Confirm(
        GuiWindow::Instance ? GuiWindow::Instance->mCurPage : nullptr, AcademyTexts::ResetQuestion,
        [this] { Reset(); }, AcademyTexts::ResetPlanned, nullptr, GuiPageOkCancel::kCancelText);
}

void GuiAcademyTotalPanel::Reset() {
    if (mState && mState->mModel) {
        mState->mModel->ResetDependences();
    }
    mLevel.Reset();
    UpdateTotalPrivate();
}

void GuiAcademyTotalPanel::UpdateTotalPrivate() {
    mTextsLanguage = LocalizeManager::sLanguage;
    mCosts.Show(mLevel, mState ? mState->mResearchBoost : 0.0f);
    SetShown(mAcademyLevelRoot, mLevel.mAcademyLevel > 0);
    if (mAcademyLevel && mLevel.mAcademyLevel > 0) {
        mAcademyLevel->setText(LocalizeManager::Compose(
            {LocalizeManager::GetText(78), QString::number(mLevel.mAcademyLevel)}));
    }
}
