/*
 * Sends every exchange request along one path. Each public method wraps its client call in a
 * lambda and chooses whether the overlay shows; Send then finds the connection, raises the
 * overlay, charges the budget and runs the lambda. Send charges without checking for room, so a
 * caller that can wait has to ask HasBudget first.
 */
#include "lobby/MarketRequests.h"

#include <chrono>

namespace {
/// The server counts a peer's requests in real time, so the budget does too (not on the app's
/// clock, which tests step by hand).
qint64 SteadyMs() {
    // The clock's zero point is arbitrary; the budget works with differences between readings.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

bool MarketRequests::HasBudget() {
    return mBudget.HasRoom(SteadyMs());
}

bool MarketRequests::Send(Overlay overlay,
                          const std::function<bool(ConnectionLobbyClient&)>& send) {
    // Looked up anew for each request. Offline, the return comes before the overlay and the budget
    // are touched, so a request that never left costs nothing.
    ConnectionLobbyClient* connection = mConnection();
    if (!connection) {
        return false;
    }
    if (overlay == Overlay::Busy) {
        mPages.ShowBusyOverlay(BusyText);
    }
    // Charged before the result is known, so a send that returns false has used its share too.
    mBudget.Spend(SteadyMs());
    return send(*connection);
}

bool MarketRequests::MarketItemFirst() {
    return Send(Overlay::None, [](ConnectionLobbyClient& c) { return c.SendMarketItemFirst(); });
}

bool MarketRequests::MarketItemNext(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::None,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItemNext(slot, uniqueId); });
}

bool MarketRequests::MarketItemInfo(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::None,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItemInfo(slot, uniqueId); });
}

bool MarketRequests::MarketItemSeller(qint32 cursor) {
    return Send(Overlay::None,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItemSeller(cursor); });
}

bool MarketRequests::MarketItem(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::Busy,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItem(slot, uniqueId); });
}

bool MarketRequests::MarketItemEdit(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::Busy,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItemEdit(slot, uniqueId); });
}

bool MarketRequests::MarketItemAdd(const ::MarketItem& item) {
    // Capturing the item by reference works because Send runs the lambda before it returns.
    return Send(Overlay::Busy, [&](ConnectionLobbyClient& c) { return c.SendMarketItemAdd(item); });
}

bool MarketRequests::MarketItemSellerUp(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::Busy,
                [=](ConnectionLobbyClient& c) { return c.SendMarketItemSellerUp(slot, uniqueId); });
}

bool MarketRequests::MarketItemSellerDelete(qint32 slot, qint32 uniqueId) {
    return Send(Overlay::Busy, [=](ConnectionLobbyClient& c) {
        return c.SendMarketItemSellerDelete(slot, uniqueId);
    });
}
