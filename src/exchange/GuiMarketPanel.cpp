/*
 * Keeps the two list toggles in step with the page shown and passes the user's choice on. Show
 * sets the toggles silently, while a toggle turned on by the user reaches OnSwitch, which runs the
 * hand-over for that side.
 */
#include "exchange/GuiMarketPanel.h"

#include "engine/Widgets.h"
#include "gui/GuiSound.h"

#include <QSignalBlocker>

GuiMarketPanel::GuiMarketPanel(QWidget* object, QAbstractButton* buyerToggle,
                               QAbstractButton* sellerToggle)
    : mObject(object), mBuyerPanel(buyerToggle), mSellerToggle(sellerToggle) {
    for (QAbstractButton* toggle : {buyerToggle, sellerToggle}) {
        toggle->setCheckable(true);
        QObject::connect(toggle, &QAbstractButton::toggled, toggle, [this](bool on) {
            // A change of list also turns the other toggle off; ignoring that keeps it to one
            // hand-over.
            if (on) {
                OnSwitch();
            }
        });
    }
}

void GuiMarketPanel::Show(bool isSeller) {
    for (QAbstractButton* toggle : {mBuyerPanel.data(), mSellerToggle.data()}) {
        if (toggle) {
            // Unblocked, setting the toggle here would run OnSwitch and leave the page being
            // shown.
            const QSignalBlocker blocker(toggle);
            toggle->setChecked((toggle == mSellerToggle) == isSeller);
        }
    }
    engine::SetShown(mObject, true);
}

void GuiMarketPanel::Hide() {
    engine::SetShown(mObject, false);
}

void GuiMarketPanel::OnSwitch() {
    GuiSound::Click();
    const bool seller = mSellerToggle && mSellerToggle->isChecked();
    if (QAbstractButton* front = seller ? mSellerToggle.data() : mBuyerPanel.data()) {
        front->raise();
    }
    const std::function<void()>& handOver = seller ? mOnSellerToggle : mOnBuyerToggle;
    if (handOver) {
        handOver();
    }
}
