#include "lobby/MarketNews.h"

void MarketNews::OnCheckMarket(UserInfoClient& user, qint32 newestStamp) {
    sNewestStamp = newestStamp;
    // The stamp is kept as seen, so the next poll with the same stamp does not light the news again
    // once the user has looked.
    if (user.mLastMarketUpdateTime < newestStamp) {
        user.mLastMarketUpdateTime = newestStamp;
        sHasNews = true;
        if (sOnNews) {
            sOnNews();
        }
    }
}
