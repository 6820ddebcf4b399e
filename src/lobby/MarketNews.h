#pragma once
// Whether the exchange has offers newer than the user has seen: the exchange poll compares the
// server's newest update time with the newest one the user has seen (that of the login, raised by
// browsing and by every poll that brings news).
#include "lobby/UserInfoClient.h"

#include <QtGlobal>
#include <functional>

class MarketNews {
public:
    /// The reply of the exchange poll for `user`: a stamp newer than the user's last seen one
    /// becomes the last seen one and lights the news; an older or equal one changes nothing.
    static void OnCheckMarket(UserInfoClient& user, qint32 newestStamp);
    /// Lit by a poll that brought a newer stamp; put out by whoever shows the user the exchange.
    static inline bool sHasNews = false;
    static inline qint32 sNewestStamp = -1;
    /// Runs each time a poll lights the news (the buyer page shows its marker); may be empty.
    static inline std::function<void()> sOnNews;
};
