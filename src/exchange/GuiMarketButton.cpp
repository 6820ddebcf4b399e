#include "exchange/GuiMarketButton.h"

void GuiMarketButton::SetPicture(const QIcon& picture, QSize size) {
    mPicture = picture;
    mPictureSize = size;
    ShowPicture();
}

void GuiMarketButton::SetInteractable(bool on) {
    setEnabled(on);
    ShowPicture();
}

void GuiMarketButton::ShowPicture() {
    if (mIcon && !mPicture.isNull()) {
        mIcon->setPixmap(
            mPicture.pixmap(mPictureSize, isEnabled() ? QIcon::Normal : QIcon::Disabled));
    }
}
