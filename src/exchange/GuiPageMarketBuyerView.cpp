/*
 * Copies an offer's values into the labels once, at Select, and keeps the shared record in mItem
 * for the buttons. The button handlers read that record when pressed and hand over its troops,
 * equipment sets or planner codes, mostly with this page as the one to come back to. A later
 * change to the record therefore reaches the buttons but not the labels, until Select runs again.
 */
#include "exchange/GuiPageMarketBuyerView.h"

#include "academy/research/GuiPageAcademy.h"
#include "engine/Widgets.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerViewArmy.h"
#include "localisation/LocalizeManager.h"
#include "planner/familiars/GuiPageFams.h"
#include "planner/heroes/GuiPageHeroes.h"

namespace {
// The labels and buttons are set by the scene, so a missing one is skipped and the rest of the
// page still fills.
void SetText(QLabel* label, const QString& text) {
    if (label) {
        label->setText(text);
    }
}
void SetInteractable(GuiMarketButton* button, bool on) {
    if (button) {
        button->SetInteractable(on);
    }
}
QString Code(const std::string& code) {
    return QString::fromStdString(code);
}
} // namespace

void GuiPageMarketBuyerView::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageMarketBuyerView::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::OfferTitle);
}

void GuiPageMarketBuyerView::Select(Record record, GuiPage* _prevPage) {
    // The old record is let go even when the new one is null. The page is then neither filled nor
    // shown, and the button handlers do nothing until a Select with a record.
    mItem = std::move(record);
    if (!mItem) {
        return;
    }
    const MarketItem& item = *mItem;
    SetText(mUniqueId, QString::number(item.mUniqueId));
    SetText(mMight, MarketItem::GetCount(static_cast<qint64>(item.mMight)));
    SetText(mPrice, QString::number(item.mPrice));
    SetText(mVip, item.mVip <= 0 ? QStringLiteral("-") : QString::number(item.mVip));
    SetText(mGem, MarketItem::GetCount(item.mGem));
    SetText(mStar, MarketItem::GetCount(item.mStar));
    SetText(mArchaicTome, MarketItem::GetCount(item.mArchaicTome));
    SetText(mFood, MarketItem::GetCount(static_cast<qint64>(item.mFood)));
    SetText(mStone, MarketItem::GetCount(static_cast<qint64>(item.mStone)));
    SetText(mWood, MarketItem::GetCount(static_cast<qint64>(item.mWood)));
    SetText(mOre, MarketItem::GetCount(static_cast<qint64>(item.mOre)));
    SetText(mGold, MarketItem::GetCount(static_cast<qint64>(item.mGold)));
    SetText(mInfo, QString::fromStdString(item.mInfo));
    SetInteractable(mEquipmentButtom, item.HasEquipment());
    // The planner itself judges whether the code holds anything, so a planner that does not exist
    // yet leaves its button off.
    SetInteractable(mHeroesButtom, GuiPageHeroes::Instance &&
                                       GuiPageHeroes::Instance->HasItems(Code(item.mHeroes)));
    SetInteractable(mFamsButtom,
                    GuiPageFams::Instance && GuiPageFams::Instance->HasItems(Code(item.mFams)));
    SetInteractable(mAcademyButtom, GuiPageAcademy::Instance &&
                                        GuiPageAcademy::Instance->HasItems(Code(item.mAcademy)));
    engine::SetShown(mIsGuarantor, item.mIsGuarantor);
    GuiPage::Select(_prevPage);
}

void GuiPageMarketBuyerView::SelectPrevPage() {
    Unselect(true);
    if (mBuyer) {
        // Going through the buyer's own Select makes its refresh due at once; without a buyer page
        // the host falls back to its common page.
        mBuyer->Select(nullptr);
    } else {
        sHost->SelectPageCommon();
    }
}

void GuiPageMarketBuyerView::OnViewArmy() {
    if (mArmy && mItem) {
        mArmy->Select(*mItem, this);
    }
}

void GuiPageMarketBuyerView::OnEquipment() {
    // Calling an empty std::function would throw, so the hook is tested along with the record.
    if (mShowEquipment && mItem && mItem->HasEquipment()) {
        mShowEquipment(mItem);
    }
}

void GuiPageMarketBuyerView::OnHeroes() {
    if (GuiPageHeroes::Instance && mItem) {
        GuiPageHeroes::Instance->SelectForMarket(Code(mItem->mHeroes), false, this);
    }
}

void GuiPageMarketBuyerView::OnFams() {
    if (GuiPageFams::Instance && mItem) {
        GuiPageFams::Instance->SelectForMarket(Code(mItem->mFams), false, this);
    }
}

void GuiPageMarketBuyerView::OnAcademy() {
    if (GuiPageAcademy::Instance && mItem) {
        GuiPageAcademy::Instance->SelectForMarket(Code(mItem->mAcademy), false, this);
    }
}
