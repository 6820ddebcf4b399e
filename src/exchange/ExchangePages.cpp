/*
 * Passes lobby replies on to the page that handles them and answers the lobby's questions from
 * those same pages. The page pointers start null and are filled in after construction, so each
 * method tests the one it calls. With the page absent, notifications are dropped and questions get
 * false or null, except that GetItem makes a fresh record; opening an offer to view or edit lifts
 * the busy overlay instead.
 */
#include "exchange/ExchangePages.h"

#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "lobby/ConnectionLobbyClient.h"

// mRequests is declared last, so the page pointers and mProcessInput are already initialised when
// it receives *this.
ExchangePages::ExchangePages(Connection connection, ProcessInput processInput)
    : mProcessInput(std::move(processInput)), mRequests(std::move(connection), *this) {
    ConnectionLobbyClient::sMarketPages = this;
}

ExchangePages::~ExchangePages() {
    // A later instance may have taken the slot; clearing it unconditionally would cut that one off
    // from its replies.
    if (ConnectionLobbyClient::sMarketPages == this) {
        ConnectionLobbyClient::sMarketPages = nullptr;
    }
}

void ExchangePages::CheckMarketItemFirst(qint32 slot, qint32 uniqueId, qint32 stamp) {
    if (mBuyer) {
        mBuyer->CheckMarketItemFirst(slot, uniqueId, stamp);
    }
}

void ExchangePages::CheckMarketItemNext(qint32 slot, qint32 uniqueId, qint32 stamp, qint32 nextSlot,
                                        qint32 nextUniqueId, qint32 nextStamp) {
    if (mBuyer) {
        mBuyer->CheckMarketItemNext(slot, uniqueId, stamp, nextSlot, nextUniqueId, nextStamp);
    }
}

MarketPages::Record ExchangePages::FindItem(qint32 uniqueId) {
    return mBuyer ? mBuyer->FindItem(uniqueId) : nullptr;
}

void ExchangePages::MarketItemInfo(Record record) {
    if (mBuyer) {
        mBuyer->MarketItemInfo(std::move(record));
    }
}

bool ExchangePages::IsBuyerSelected() const {
    return mBuyer && mBuyer->mIsSelected;
}

MarketPages::Record ExchangePages::ItemToView() {
    return mBuyer ? mBuyer->mItemToView : nullptr;
}

void ExchangePages::ViewItem(Record record) {
    if (mView) {
        // mBuyer is handed on untested, so Select gets null when only the offer page is set.
        mView->Select(std::move(record), mBuyer);
    } else {
        HideBusyOverlay();
    }
}

void ExchangePages::ViewGone(Record record) {
    if (mBuyer) {
        mBuyer->ViewGone(record);
    }
    HideBusyOverlay();
}

bool ExchangePages::IsSellerSelected() const {
    return mSeller && mSeller->IsSellerSelected();
}

MarketPages::Record ExchangePages::ItemToEdit() {
    return mSeller ? mSeller->ItemToEdit() : nullptr;
}

MarketPages::Record ExchangePages::GetItem(qint32 uniqueId) {
    if (mSeller) {
        return mSeller->GetItem(uniqueId);
    }
    // A caller can fill the result without a null test, but two calls with one uniqueId give two
    // unrelated records.
    auto record = std::make_shared<::MarketItem>();
    record->mUniqueId = uniqueId;
    return record;
}

void ExchangePages::MarketItemInfoLast(Record record) {
    if (mSeller) {
        mSeller->MarketItemInfoLast(std::move(record));
    }
}

void ExchangePages::MarketItemsLoaded() {
    if (mSeller) {
        mSeller->MarketItemsLoaded();
    }
}

void ExchangePages::EditItem(Record record) {
    if (mSeller) {
        mSeller->EditItem(std::move(record));
    } else {
        HideBusyOverlay();
    }
}

void ExchangePages::AddingComplete(qint32 slot, qint32 uniqueId, qint32 stamp) {
    if (mSeller) {
        mSeller->AddingComplete(slot, uniqueId, stamp);
    }
}

void ExchangePages::SelectItemUp(qint32 uniqueId) {
    if (mSeller) {
        mSeller->SelectItemUp(uniqueId);
    }
}

void ExchangePages::ItemDelete(qint32 uniqueId) {
    if (mSeller) {
        mSeller->ItemDelete(uniqueId);
    }
}

void ExchangePages::ShowBusyOverlay(int textId) {
    // Calling an empty std::function throws, so without a callback both overlay methods do
    // nothing.
    if (mProcessInput) {
        mProcessInput(false, textId);
    }
}

void ExchangePages::HideBusyOverlay() {
    if (mProcessInput) {
        mProcessInput(true, 0);
    }
}
