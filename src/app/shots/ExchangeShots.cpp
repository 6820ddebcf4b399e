#include "app/shots/ExchangeShots.h"

#include "app/shots/ShotsLobby.h"
#include "controller/Korvana.h"
#include "exchange/ExchangePages.h"
#include "exchange/ExchangeSellerLayout.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "exchange/GuiPageMarketBuyerViewArmy.h"
#include "exchange/GuiPageMarketSeller.h"
#include "gui/GuiWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
/// An offer of the shots, with figures of every size the tiles shorten.
MarketItem ShotOffer(qint64 might, qint32 price, qint32 vip, qint32 troops, const char* info) {
    MarketItem offer;
    offer.mMight = might;
    offer.mPrice = price;
    offer.mVip = vip;
    offer.mIsGuarantor = vip % 2 == 1;
    offer.mInfo = info;
    for (std::size_t field = 0; field < protocol::messages::ArmyFields.size(); ++field) {
        offer.*protocol::messages::ArmyFields[field] =
            troops / static_cast<qint32>(field % 4 + 1) * static_cast<qint32>(field / 4 + 1);
    }
    offer.mFood = might * 3;
    offer.mStone = might * 2;
    offer.mWood = might * 2 + 150000;
    offer.mOre = might / 2;
    offer.mGold = might / 4;
    offer.mArchaicTome = vip * 37;
    offer.mGem = vip * 1250;
    offer.mStar = vip * 3;
    return offer;
}

/// The offers the shots' server lists, oldest first (the buyer list shows the last one first).
bool ListShotOffers() {
    static bool listed = false;
    if (listed) {
        return true;
    }
    ShotsLobby& lobby = ShotsLobby::Instance();
    MarketItem rich =
        ShotOffer(48250000, 1800, 12, 2400000,
                  "Whale castle, every research done. Trade through a guarantor only.");
    rich.mEquipment =
        "12@4.0@4@0.18@4@0.2@4@0.0:FF:FF:1C@4.0@4@0.18@4@0.2@4@0.0:FF:1C@4.0@4@0.18@4@"
        "0.2@4@0.0";
    rich.mHeroes = "03@4@0:22@3@0:1C@2@0:05@4@0";
    rich.mFams = "23@3:2A@2:1A@1";
    rich.mAcademy = "320000000000&1100000000&000000000000&00000000&000000000&0000000000&00000000&"
                    "000000000&00000000&000000000&00000000&00000000&000000000&00000000&";
    const MarketItem offers[] = {
        ShotOffer(1250, 15, 0, 900, "Fresh start, level 12 castle."),
        ShotOffer(356000, 95, 3, 48000, "Farm account with full warehouses."),
        ShotOffer(9800000, 640, 7, 510000, "Strong T4 army, three gold heroes."),
        ShotOffer(2750000, 320, 5, 260000, "Active alliance, daily login streak 400."),
        rich,
    };
    const QString sellers[] = {QStringLiteral("shots-seller-a"), QStringLiteral("shots-seller-b"),
                               QStringLiteral("shots-seller-c")};
    std::size_t seller = 0;
    for (const MarketItem& offer : offers) {
        if (!lobby.ListOffer(sellers[seller++ % std::size(sellers)], offer)) {
            return false;
        }
    }
    listed = true;
    return true;
}

/// Offers enough for a row longer than a few screens: a dozen sellers' worth beside the first
/// five, listed once.
bool ListLongRow() {
    static bool listed = false;
    if (listed) {
        return true;
    }
    constexpr int kOffers = 30;
    constexpr int kPerSeller = 5;
    for (int i = 0; i < kOffers; ++i) {
        const MarketItem offer = ShotOffer(120000 + i * 731000LL, 40 + i * 17, i % 13,
                                           20000 + i * 9000, "Castle for sale.");
        if (!ShotsLobby::Instance().ListOffer(
                QStringLiteral("shots-seller-row-%1").arg(i / kPerSeller), offer)) {
            return false;
        }
    }
    listed = true;
    return true;
}

/// Waits until the buyer page's walk has stopped; an error fails the shot.
void SettleWalk() {
    GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
    // The walk goes on while fewer than two screens of cards lie ahead of the view, at the pace
    // of the request budget: it has stopped once it stays stopped.
    int stoppedFrames = 0;
    if (!ShotsLobby::WaitUntil(
            [buyer, &stoppedFrames] {
                stoppedFrames =
                    buyer->mIsLoading || buyer->Items().IsEmpty() ? 0 : stoppedFrames + 1;
                return stoppedFrames > 5;
            },
            20000)) {
        ShotsLobby::Instance().Fail(QStringLiteral("the buyer list did not load"));
    }
    SettleFrame();
}

/// The sort and filter as a player finds them first (a language's shots follow the last ones').
void ClearFilter() {
    GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
    buyer->mSortBox->setCurrentIndex(static_cast<int>(OfferSort::Newest));
    buyer->mPriceMinField->clear();
    buyer->mPriceMaxField->clear();
    buyer->mMightMinField->clear();
}

QScrollBar* BuyerScrollBar() {
    return GuiPageMarketBuyer::Need()->Object()->findChild<QScrollArea*>()->horizontalScrollBar();
}
} // namespace

void AddExchangeShots(ShotList& shots) {
    shots.push_back({QStringLiteral("exchange_buyer"),
                     [] {
                         if (!ListShotOffers()) {
                             return;
                         }
                         ClearFilter();
                         GuiWindow::Instance->SelectPage(GuiPageMarketBuyer::Need());
                         SettleWalk();
                     },
                     true});
    shots.push_back(
        {QStringLiteral("exchange_offer"),
         [] {
             GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
             if (MarketItem* head = buyer->Items().First()) {
                 if (GuiMarketItem* tile = GuiMarketItem::Of(*head)) {
                     tile->click();
                 }
             }
             if (!ShotsLobby::WaitUntil([] {
                     return GuiWindow::Instance->mCurPage == GuiPageMarketBuyerView::Need();
                 })) {
                 ShotsLobby::Instance().Fail(QStringLiteral("the offer page did not open"));
             }
             SettleFrame();
         },
         true});
    shots.push_back({QStringLiteral("exchange_offer_troops"),
                     [] {
                         GuiPageMarketBuyerView::Need()->OnViewArmy();
                         SettleFrame();
                     },
                     true});
    // A long row scrolled to its middle: cards only where the view is, the rest loaded ahead.
    shots.push_back({QStringLiteral("exchange_buyer_long"),
                     [] {
                         if (!ListLongRow()) {
                             return;
                         }
                         GuiWindow::Instance->SelectPage(GuiPageMarketBuyer::Need());
                         SettleWalk();
                         QScrollBar* bar = BuyerScrollBar();
                         bar->setValue(bar->maximum() / 2);
                         SettleWalk();
                     },
                     true});
    // An offer the exchange answered as gone leaves the row, with the notice.
    shots.push_back({QStringLiteral("exchange_buyer_gone"),
                     [] {
                         GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
                         const std::vector<GuiMarketItem*> cards = buyer->Tiles();
                         if (cards.size() > 2 && cards[2]->mMarketItem) {
                             buyer->ViewGone(buyer->Items().Holder(cards[2]->mMarketItem));
                         }
                         SettleFrame();
                     },
                     true});
    // The loaded offers sorted by price and narrowed to a price range, saying what they cover.
    shots.push_back({QStringLiteral("exchange_buyer_filter"),
                     [] {
                         GuiPageMarketBuyer* buyer = GuiPageMarketBuyer::Need();
                         buyer->mSortBox->setCurrentIndex(static_cast<int>(OfferSort::PriceLowest));
                         buyer->mPriceMinField->setText(QStringLiteral("100"));
                         buyer->mPriceMaxField->setText(QStringLiteral("500"));
                         SettleFrame();
                     },
                     true});
}
