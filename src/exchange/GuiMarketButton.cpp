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
        // The lit form of the picture while the button can be pressed, the dimmed one otherwise.
        mIcon->setPixmap(mPicture.pixmap(mPictureSize,
                                         isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::On));
    }
}
