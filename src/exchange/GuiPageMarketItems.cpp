/*
 * Keeps a row of tiles in order inside a box layout and carries a list request from asking to
 * answer. Ask turns loading on and parks the request in mWaiting; SendWaiting sends it once the
 * budget has room, and UpdateLoading, called repeatedly, retries it or gives up on the answer.
 * Turning loading off also empties mWaiting, so a parked request does not outlive the loading
 * state.
 */
#include "exchange/GuiPageMarketItems.h"

#include "engine/Widgets.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/model/MarketItem.h"
#include "lobby/MarketRequests.h"
#include "shell/GameManager.h"

#include <QBoxLayout>

void GuiPageMarketItems::Init() {
    engine::SetShown(mLoadingPrefab, false);
    GuiPageMarket::Init();
}

QBoxLayout* GuiPageMarketItems::Row() const {
    return mItemsRoot ? qobject_cast<QBoxLayout*>(mItemsRoot->layout()) : nullptr;
}

std::vector<GuiMarketItem*> GuiPageMarketItems::Tiles() {
    std::vector<GuiMarketItem*> tiles;
    if (QBoxLayout* row = Row()) {
        for (int i = 0; i < row->count(); ++i) {
            // A stretch has no widget, so the cast yields null for it, as it does for a widget
            // that is not a tile.
            if (auto* tile = dynamic_cast<GuiMarketItem*>(row->itemAt(i)->widget())) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

void GuiPageMarketItems::Place(QWidget* widget, int index) {
    QBoxLayout* row = Row();
    if (!row || !widget) {
        return;
    }
    const int current = row->indexOf(widget);
    if (current >= 0) {
        if (current == index) {
            return;
        }
        // Taking the widget out shifts the later ones down, which is why the index is counted
        // without it: in A, W, B, C, moving W to 2 leaves A, B, C and then gives A, B, W, C.
        row->removeWidget(widget);
    }
    row->insertWidget(index, widget);
}

GuiMarketItem* GuiPageMarketItems::CreateMarketItemGui(MarketItem& record) {
    GuiMarketItem* tile = GuiMarketItem::Of(record);
    if (!tile) {
        if (!mItemPrefab || !Row()) {
            return nullptr;
        }
        tile = mItemPrefab(mItemsRoot);
        tile->mOnClick = [this](GuiMarketItem& clicked) { OnItemClicked(clicked); };
        record.mGui = tile;
        PlaceAfterTiles(tile);
    }
    tile->Show(&record);
    return tile;
}

void GuiPageMarketItems::MarketItemsLoaded() {
    mIsLastItemLoaded = true;
    SetLoading(false);
}

void GuiPageMarketItems::SetLoading(bool isLoading) {
    mIsLoading = isLoading;
    if (isLoading) {
        PlaceAfterTiles(mLoadingPrefab);
    } else {
        mWaiting = nullptr;
    }
    engine::SetShown(mLoadingPrefab, isLoading);
}

void GuiPageMarketItems::Requested(bool sent) {
    if (sent) {
        // The reply timeout runs from the sending, so time spent waiting for the budget does not
        // count.
        mLoadingSince = GameManager::sSecondsRelative;
    }
    SetLoading(sent);
}

bool GuiPageMarketItems::IsOnline() const {
    return mRequests && mRequests->IsOnline();
}

void GuiPageMarketItems::Ask(ListRequest request) {
    if (!IsOnline()) {
        SetLoading(false);
        return;
    }
    SetLoading(true);
    mWaiting = std::move(request);
    SendWaiting();
}

void GuiPageMarketItems::SendWaiting() {
    if (!mWaiting || !mRequests->HasBudget()) {
        return;
    }
    // Moved out before the call, because Requested may turn loading off and that clears mWaiting.
    const ListRequest request = std::move(mWaiting);
    mWaiting = nullptr;
    Requested(request(*mRequests));
}

void GuiPageMarketItems::UpdateLoading() {
    if (!mIsLoading) {
        return;
    }
    const bool online = IsOnline();
    if (online && mWaiting) {
        SendWaiting();
        return;
    }
    // The answer may not come: the connection it went through is gone, or the server answered
    // with an error instead.
    if (!online || GameManager::sSecondsRelative - mLoadingSince >= kReplyTimeoutSeconds) {
        // A request sent at second 100 is given up at second 110, or at once when offline.
        SetLoading(false);
    }
}

void GuiPageMarketItems::PlaceFirst(const MarketItem& record) {
    Place(GuiMarketItem::Of(record), 0);
}

void GuiPageMarketItems::PlaceAfter(const MarketItem& record, const MarketItem* prev) {
    GuiMarketItem* tile = GuiMarketItem::Of(record);
    GuiMarketItem* prevTile = prev ? GuiMarketItem::Of(*prev) : nullptr;
    QBoxLayout* row = Row();
    if (!tile || !row || tile == prevTile) {
        return;
    }
    if (!prevTile) {
        Place(tile, 0);
        return;
    }
    if (row->indexOf(tile) == row->indexOf(prevTile) + 1) {
        return;
    }
    // Removal comes first and the index of prevTile is read afterwards, since it may have shifted:
    // moving A behind C in A, B, C leaves C at 1, so A goes in at 2.
    row->removeWidget(tile);
    row->insertWidget(row->indexOf(prevTile) + 1, tile);
}

void GuiPageMarketItems::PlaceAfterTiles(QWidget* widget) {
    QBoxLayout* row = Row();
    if (!row || !widget) {
        return;
    }
    if (row->indexOf(widget) >= 0) {
        row->removeWidget(widget);
    }
    int end = 0;
    for (int i = 0; i < row->count(); ++i) {
        if (dynamic_cast<GuiMarketItem*>(row->itemAt(i)->widget())) {
            end = i + 1;
        }
    }
    row->insertWidget(end, widget);
}
