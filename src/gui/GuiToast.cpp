/*
 * Shows a passing notice in a label and removes it by the frame clock. Tell looks up the words and
 * hands them to Show, which sets the deadline, places the label and raises it; Update hides it
 * once the deadline is reached.
 */
#include "gui/GuiToast.h"

#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"

namespace {
/// The notice's distance from the foot of the window.
constexpr int kFootMargin = 36;
} // namespace

GuiToast::GuiToast(QLabel* label) : mLabel(label) {
    Register(this);
    engine::FrameLoop::Instance().Add(this);
    if (mLabel) {
        mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        mLabel->hide();
    }
}

void GuiToast::Tell(int textId, const QString& argument) {
    if (Instance) {
        Instance->Show(argument.isNull() ? LocalizeManager::GetText(textId)
                                         : LocalizeManager::GetText(textId, argument));
    }
}

void GuiToast::Show(const QString& text) {
    if (!mLabel) {
        return;
    }
    LocalizeManager::FixArabic(mLabel, text);
    // Each notice restarts the time: one shown at 1000 would end at 3500, but another at 3000
    // moves the end to 5500.
    mHideAt = GameManager::sMilliseconds + kShownMs;
    Place();
    mLabel->show();
    mLabel->raise();
}

void GuiToast::Hide() {
    if (mLabel) {
        mLabel->hide();
    }
}

bool GuiToast::IsShown() const {
    return mLabel && !mLabel->isHidden();
}

QString GuiToast::Text() const {
    return mLabel ? mLabel->text() : QString();
}

bool GuiToast::IsActive() const {
    return IsShown();
}

void GuiToast::Update() {
    if (GameManager::sMilliseconds >= mHideAt) {
        Hide();
    }
}

void GuiToast::Place() {
    const QWidget* root = mLabel->parentWidget();
    if (!root) {
        return;
    }
    mLabel->adjustSize();
    // The label is held within a margin on both sides: in a root 400 wide it gets at most 328 and
    // then starts at x = 36.
    const int width = std::min(mLabel->width(), root->width() - 2 * kFootMargin);
    mLabel->resize(width, mLabel->height());
    mLabel->move((root->width() - width) / 2, root->height() - kFootMargin - mLabel->height());
}
