#pragma once
// The exchange's requests as its pages send them: through the logged-in lobby connection, and
// none while there is none; those whose answer opens a page (viewing an offer, fetching one for
// editing, listing or changing, bumping, deleting) behind the busy overlay. Every request counts
// against the app's request budget; the list walks ask HasBudget() before each of theirs.
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/MarketPages.h"
#include "lobby/MarketRequestBudget.h"

#include <functional>

class MarketRequests {
public:
    /// The words entry the busy overlay shows while a request waits for its answer.
    static constexpr int BusyText = 11;

    /// `connection` gives the logged-in attempt at the moment of each request, null while offline
    /// (Korvana.sLobbyConnection); `pages` show the busy overlay. Both outlive this object.
    MarketRequests(std::function<ConnectionLobbyClient*()> connection, MarketPages& pages)
        : mConnection(std::move(connection)), mPages(pages) {}

    /// Whether there is a logged-in connection to send through.
    bool IsOnline() const { return mConnection() != nullptr; }
    /// Whether the budget has room for a request now.
    bool HasBudget();
    /// Replaces the budget (a benchmark against a server without a limit lifts it).
    void SetBudget(const MarketRequestBudget& budget) { mBudget = budget; }

    // Each returns whether the request went out: false while offline, and then the overlay is not
    // shown either.
    bool MarketItemFirst();
    bool MarketItemNext(qint32 slot, qint32 uniqueId);
    bool MarketItemInfo(qint32 slot, qint32 uniqueId);
    bool MarketItemSeller(qint32 cursor);
    /// Behind the busy overlay, like the four below.
    bool MarketItem(qint32 slot, qint32 uniqueId);
    bool MarketItemEdit(qint32 slot, qint32 uniqueId);
    bool MarketItemAdd(const ::MarketItem& item);
    bool MarketItemSellerUp(qint32 slot, qint32 uniqueId);
    bool MarketItemSellerDelete(qint32 slot, qint32 uniqueId);

private:
    enum class Overlay { None, Busy };
    /// Sends through the connection with `send`, showing the overlay first when asked to.
    bool Send(Overlay overlay, const std::function<bool(ConnectionLobbyClient&)>& send);

    std::function<ConnectionLobbyClient*()> mConnection;
    MarketPages& mPages;
    MarketRequestBudget mBudget;
};
