#include "lobby/MarketNews.h"

#include "shell/Korvana.h"

void MarketNews::OnCheckMarket(qint32 newestStamp) {
    sNewestStamp = newestStamp;
    sHasNews = newestStamp > Korvana::sUserInfo.mLastMarketUpdateTime;
}
