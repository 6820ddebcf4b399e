#pragma once
// Whether the exchange has offers newer than the user has seen: the exchange poll compares the
// server's newest update time with the one of the login (or of the last browse).
#include <QtGlobal>

class MarketNews {
public:
    /// The reply of the exchange poll.
    static void OnCheckMarket(qint32 newestStamp);
    static inline bool sHasNews = false;
    static inline qint32 sNewestStamp = -1;
};
