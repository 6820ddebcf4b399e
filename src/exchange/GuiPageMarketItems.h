#pragma once
// Base of the exchange's list pages: the offer tiles in a row that scrolls horizontally, and the
// list's loading indicator. The tiles stand in the container in display order, followed by what
// the page keeps after them (the loading indicator, the seller's add-offer tile) and a closing
// stretch. A list request is under way or waiting for the request budget exactly while loading
// is on, which the indicator shows. Main thread only.
// Ownership: its raw pointers name the exchange's requests (kept with the exchange's pages) that
// the scene owns for the whole run; none is owned here.
#include "exchange/GuiPageMarket.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class GuiMarketItem;
class MarketItem;
class MarketRequests;
class QBoxLayout;

class GuiPageMarketItems : public GuiPageMarket {
public:
    using GuiPageMarket::GuiPageMarket;

    /// Hides the loading indicator, then GuiPageMarket's Init.
    void Init() override;

    /// The record's tile, made from the tile template at the end of the tiles when it has none,
    /// then filled from the record and shown. None without a tile template or container.
    GuiMarketItem* CreateMarketItemGui(MarketItem& record);
    /// The end of the list has been reached: the end flag is set and loading goes off.
    void MarketItemsLoaded();
    /// A list request without an answer this long (a server error, a lost reply) ends the loading.
    static constexpr qint32 kReplyTimeoutSeconds = 10;

    /// Loading goes on (the indicator shows after the tiles) or off; off also drops a request
    /// that waits for the budget.
    void SetLoading(bool isLoading);
    /// Loading goes on when `sent` (a list request went out), else off.
    void Requested(bool sent);
    /// A list request, sent through the requests; false when it could not go out.
    using ListRequest = std::function<bool(MarketRequests&)>;
    /// Loading goes on and `request` goes out as soon as the request budget has room: now, or at
    /// a later frame (UpdateLoading). Offline it is not sent and loading goes off.
    void Ask(ListRequest request);
    /// While loading: sends the request that waits for room, and ends the loading when an answer
    /// will not come (offline, or waited too long for it).
    void UpdateLoading();
    bool IsOnline() const;

    /// A tap on a tile of this list.
    virtual void OnItemClicked(GuiMarketItem& tile) = 0;

    // Where a tile stands; each does nothing for a record without a tile.
    /// Before every other tile.
    void PlaceFirst(const MarketItem& record);
    /// Directly after `prev`'s tile (first when `prev` has none).
    void PlaceAfter(const MarketItem& record, const MarketItem* prev);
    /// After the last tile: `widget` (a tile, the loading indicator, the add-offer tile) moves
    /// there.
    void PlaceAfterTiles(QWidget* widget);
    /// The tiles in display order.
    virtual std::vector<GuiMarketItem*> Tiles();

    // Set by the scene.
    MarketRequests* mRequests = nullptr;
    /// Parent of the tiles, with a box layout.
    QPointer<QWidget> mItemsRoot;
    /// The visible window of the scroll view.
    QPointer<QWidget> mViewport;
    QPointer<QWidget> mLoadingPrefab;

    bool mIsLoading = false;
    /// The viewport's left and right edge (window coordinates) at the last scroll-end check.
    std::array<float, 2> mViewportPos{};
    /// Relative second (GameManager::sSecondsRelative) at which the list is next refreshed.
    qint32 mUpdateTime = 0;
    /// The end of the list has been reached; never cleared while the app runs.
    bool mIsLastItemLoaded = false;
    /// Relative second at which the last list request went out.
    qint32 mLoadingSince = 0;
    /// The list request that waits for room in the budget; empty when none does.
    ListRequest mWaiting;

private:
    /// Sends the waiting request when the budget has room.
    void SendWaiting();
    QBoxLayout* Row() const;
    /// Puts `widget` at `index` of the row, counted without the widget itself.
    void Place(QWidget* widget, int index);
};
