#include "lobby/MarketNews.h"

#include "shell/Korvana.h"

void MarketNews::OnCheckMarket(qint32 newestStamp) {
    sNewestStamp = newestStamp;
    // The stamp is kept as seen, so the next poll with the same stamp does not light the news again
    // once the user has looked.
    if (Korvana::sUserInfo.mLastMarketUpdateTime < newestStamp) {
        Korvana::sUserInfo.mLastMarketUpdateTime = newestStamp;
        sHasNews = true;
    }
}
