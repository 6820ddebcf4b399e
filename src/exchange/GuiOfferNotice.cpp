/*
 * Keeps a label on screen until a deadline on the caller's clock; each new text restarts the time,
 * and Update does the hiding.
 */
#include "exchange/GuiOfferNotice.h"

void GuiOfferNotice::Show(const QString& text, qint64 nowMs) {
    if (!mLabel) {
        return;
    }
    mLabel->setText(text);
    mLabel->show();
    mLabel->raise();
    mHideAtMs = nowMs + kShowMs;
}

void GuiOfferNotice::Update(qint64 nowMs) {
    if (IsShown() && nowMs >= mHideAtMs) {
        mLabel->hide();
    }
}

bool GuiOfferNotice::IsShown() const {
    return mLabel && !mLabel->isHidden();
}
