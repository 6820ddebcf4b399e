/*
 * Turns one offer record into the texts, badge and countdown of its tile. Show stores the record
 * as a plain pointer and fills the tile through MarketItemInfo, which can run again by itself once
 * the record has changed. Hide drops the pointer, so a refill that comes later leaves the tile
 * alone. Labels that the template lacks are skipped.
 */
#include "exchange/GuiMarketItem.h"

#include "engine/Widgets.h"
#include "exchange/model/MarketItem.h"
#include "gui/GuiSound.h"

namespace {
void SetText(QLabel* label, const QString& text) {
    if (label) {
        label->setText(text);
    }
}
} // namespace

GuiMarketItem::GuiMarketItem(QWidget* parent) : QPushButton(parent) {
    // The callback is looked up at the tap, so mOnClick may be set or replaced after construction.
    connect(this, &QPushButton::clicked, this, [this] {
        GuiSound::Click();
        if (mOnClick) {
            mOnClick(*this);
        }
    });
}

GuiMarketItem::~GuiMarketItem() = default;

GuiMarketItem* GuiMarketItem::Of(const MarketItem& record) {
    // The cast gives null both for a record without a widget and for one whose widget is another
    // kind of tile.
    return dynamic_cast<GuiMarketItem*>(record.mGui.data());
}

void GuiMarketItem::Show(MarketItem* record) {
    mMarketItem = record;
    MarketItemInfo();
    show();
}

void GuiMarketItem::Hide() {
    hide();
    mMarketItem = nullptr;
}

void GuiMarketItem::MarketItemInfo() {
    const MarketItem* item = mMarketItem;
    if (!item) {
        return;
    }
    setEnabled(true);
    const std::array<QString, kTiers> tiers = {item->GetArmyCountT1(), item->GetArmyCountT2(),
                                               item->GetArmyCountT3(), item->GetArmyCountT4(),
                                               item->GetArmyCountT5()};
    for (std::size_t tier = 0; tier < kTiers; ++tier) {
        SetText(mT[tier], tiers[tier]);
    }
    SetText(mFoodField, MarketItem::GetCount(static_cast<qint64>(item->mFood)));
    SetText(mStoneField, MarketItem::GetCount(static_cast<qint64>(item->mStone)));
    SetText(mWoodField, MarketItem::GetCount(static_cast<qint64>(item->mWood)));
    SetText(mOreField, MarketItem::GetCount(static_cast<qint64>(item->mOre)));
    SetText(mGoldField, MarketItem::GetCount(static_cast<qint64>(item->mGold)));
    SetText(mMightField, MarketItem::GetCount(static_cast<qint64>(item->mMight)));
    SetText(mArchaicTomeField, MarketItem::GetCount(item->mArchaicTome));
    // The price is the seller's exact asking price, never shortened.
    SetText(mPriceField, QString::number(item->mPrice));
    SetText(mVip, item->mVip <= 0 ? QStringLiteral("-") : QString::number(item->mVip));
    SetText(mGem, MarketItem::GetCount(item->mGem));
    SetText(mStar, MarketItem::GetCount(item->mStar));
    engine::SetShown(mIsGuarantor, item->mIsGuarantor);
    // A negative time means expired: -1 stops the countdown and shows the label, while 0 still
    // starts the timer.
    const bool expired = item->mExpireTime < 0;
    engine::SetShown(mExpire, expired);
    if (mExpireTimer) {
        if (expired) {
            mExpireTimer->StopTimer();
        } else {
            mExpireTimer->StartTimer(item->mExpireTime, true);
        }
    }
    show();
}
