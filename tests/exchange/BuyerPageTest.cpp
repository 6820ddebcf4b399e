// The buyer page on the headless app against the real korvana-lobbyd with a temporary database:
// the lazy walk and where it stops, offers that vanish or move, the refresh from the head, the
// news marker, the view reply after leaving, and what the tiles and the offer page show.
#include "BuyerTestSupport.h"
#include "LobbydProcess.h"
#include "SellerPeer.h"
#include "controller/Korvana.h"
#include "engine/Widgets.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/GuiOfferRow.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "gui/GuiToast.h"
#include "gui/GuiWindow.h"
#include "lobby/MarketNews.h"
#include "localisation/LocalizeManager.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>

namespace lobbytest {
namespace {

using Replies = std::vector<std::string>;
using Offers = std::vector<qint32>;
using Listed = SellerPeer::Listed;

/// A viewport narrower than a tile: the second tile starts beyond its edge.
constexpr int kNarrowViewport = 200;

class BuyerPageTest : public LobbyAppTest {
protected:
    // The cooldown of 0 seconds lets a test bump an offer right after listing it.
    BuyerPageTest()
        : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs,
                  {QStringLiteral("--bump-cooldown-seconds"), QStringLiteral("0")}) {}

    // The server has to run before the seller, which needs its port. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString();
        mSeller = std::make_unique<SellerPeer>(mLobbyd.BasePort(), QStringLiteral("test-seller"));
        ASSERT_TRUE(mSeller->Ready());
    }

    /// Lists an offer of might `might`; it becomes the exchange's head.
    Listed List(qint64 might) {
        // A failed listing is recorded but does not stop the test, which goes on with a default
        // offer. Since each new offer becomes the head, offers listed as 1000, 2000, 3000 are
        // walked as 3000, 2000, 1000.
        const auto listed = mSeller->List(SellerPeer::Offer(might));
        EXPECT_TRUE(listed);
        return listed.value_or(Listed{});
    }
    void Delete(const Listed& offer) { EXPECT_TRUE(mSeller->Delete(offer)); }
    void Bump(const Listed& offer) { EXPECT_TRUE(mSeller->Bump(offer)); }

    /// Boots, logs in and opens the buyer page with a viewport `width` wide (0: as laid out),
    /// then waits until the walk has stopped.
    void Open(int width = 0) {
        Boot(mLobbyd.BasePort());
        ASSERT_TRUE(WaitForLogin());
        mLog = std::make_unique<ReplyLog>();
        if (width > 0) {
            BuyerScroll().setFixedWidth(width);
        }
        GuiWindow::Instance->SelectPage(&Buyer());
        ASSERT_EQ(GuiWindow::Instance->mCurPage, &Buyer());
        WaitForWalk();
    }
    /// Waits until a walk has stopped and stays stopped for a few frames.
    void WaitForWalk() {
        int stopped = 0;
        WaitUntil(
            [&stopped] {
                stopped = Buyer().mIsLoading ? 0 : stopped + 1;
                return stopped > 5;
            },
            "the walk to stop");
    }
    /// Moves the clock on by `seconds`, then lets a walk that starts run to its stop.
    void Pass(int seconds) {
        App().AdvanceMs(seconds * 1000);
        WaitForWalk();
    }
    /// The card that shows `offer` now, none when it is not in or near view.
    static GuiMarketItem* TileOf(qint32 offer) {
        Buyer().Tiles();
        const auto record = Buyer().FindItem(offer);
        return record ? GuiMarketItem::Of(*record) : nullptr;
    }
    /// Scrolls the row until the card of `offer` starts inside the viewport, then lets the walk
    /// that starts run to its stop.
    void ScrollTo(qint32 offer) {
        GuiMarketItem* tile = TileOf(offer);
        ASSERT_TRUE(tile);
        BuyerScroll().horizontalScrollBar()->setValue(tile->x() - kNarrowViewport / 2);
        Pass(1);
    }
    Replies RepliesSince(std::size_t first) const {
        return Replies(mLog->mReplies.begin() + static_cast<std::ptrdiff_t>(first),
                       mLog->mReplies.end());
    }

    // Members are destroyed in reverse order, so the log and the seller go first and the server
    // they depend on goes last.
    LobbydProcess mLobbyd;
    std::unique_ptr<SellerPeer> mSeller;
    std::unique_ptr<ReplyLog> mLog;
};

TEST_F(BuyerPageTest, TheWalkKeepsTwoScreensOfCardsLoadedAheadOfTheViewAndStopsAtTheEnd) {
    std::vector<Listed> offers; // newest last
    for (qint64 might = 1000; might <= 5000; might += 1000) {
        offers.push_back(List(might));
    }
    const auto uniqueIds = [&offers](std::size_t count) {
        Offers ids;
        for (std::size_t i = 0; i < count; ++i) {
            ids.push_back(offers[offers.size() - 1 - i].uniqueId);
        }
        return ids;
    };
    // A screen holds one card: the one in view and two ahead of it.
    Open(kNarrowViewport);
    EXPECT_EQ(mLog->mReplies, (Replies{"First", "Info", "Next", "Info", "Next", "Info"}));
    EXPECT_EQ(ShownOffers(), uniqueIds(3));
    EXPECT_FALSE(Shown(Buyer().mLoadingPrefab));
    Pass(2);
    EXPECT_EQ(mLog->mReplies.size(), 6u) << "nothing more until the view moves on";

    ScrollTo(uniqueIds(2)[1]);
    EXPECT_EQ(RepliesSince(6), (Replies{"Next", "Info"}));
    EXPECT_EQ(ShownOffers(), uniqueIds(4));

    ScrollTo(uniqueIds(3)[2]);
    EXPECT_EQ(RepliesSince(8), (Replies{"Next", "Info"}));
    EXPECT_EQ(ShownOffers(), uniqueIds(5));
    EXPECT_FALSE(Buyer().mIsLastItemLoaded);

    // The last offer's successor: none, and the end of the list is kept.
    ScrollTo(uniqueIds(4)[3]);
    EXPECT_EQ(RepliesSince(10), (Replies{"Next"}));
    EXPECT_TRUE(Buyer().mIsLastItemLoaded);
    Pass(30);
    EXPECT_EQ(mLog->mReplies.size(), 11u) << "scrolling asks for nothing after the end";
    EXPECT_LE(Buyer().mRow->CardsMade(), 5) << "cards only for the offers in or near view";
}

TEST_F(BuyerPageTest, AnOfferThatVanishesMidWalkLeavesTheRowWithANoticeAndTheWalkGoesOn) {
    const Listed oldest = List(1000);
    const Listed second = List(2000);
    const Listed third = List(3000);
    const Listed newest = List(4000);
    Open(kNarrowViewport);
    ASSERT_EQ(ShownOffers(), (Offers{newest.uniqueId, third.uniqueId, second.uniqueId}));
    Delete(second);
    EXPECT_FALSE(GuiToast::Instance->IsShown());

    ScrollTo(third.uniqueId);
    // The walk asks about the tail, hears it is gone, and goes on from the offer before it.
    EXPECT_EQ(RepliesSince(6), (Replies{"Next", "Next", "Info", "Next"}));
    EXPECT_EQ(ListedOffers(), (Offers{newest.uniqueId, third.uniqueId, oldest.uniqueId}));
    EXPECT_EQ(ShownOffers(), (Offers{newest.uniqueId, third.uniqueId, oldest.uniqueId}));
    EXPECT_EQ(TileOf(second.uniqueId), nullptr) << "no card shows the vanished offer";
    EXPECT_TRUE(GuiToast::Instance->IsShown());
    EXPECT_TRUE(ShowsText(GuiToast::Instance->mLabel, ExchangeTexts::OfferGone));
    EXPECT_FALSE(Buyer().mIsLoading);

    App().AdvanceMs(GuiToast::kShownMs);
    EXPECT_FALSE(GuiToast::Instance->IsShown()) << "the notice is short";
}

TEST_F(BuyerPageTest, AnOfferGoneWhenTappedLeavesTheRowWithANotice) {
    const Listed kept = List(1000);
    const Listed gone = List(2000);
    Open();
    ASSERT_EQ(ShownOffers(), (Offers{gone.uniqueId, kept.uniqueId}));
    Delete(gone);
    Click(TileOf(gone.uniqueId));
    EXPECT_TRUE(OverlayShows(11));
    WaitUntil([] { return GuiToast::Instance->IsShown(); }, "the notice");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &Buyer());
    EXPECT_EQ(ShownOffers(), (Offers{kept.uniqueId}));
    EXPECT_TRUE(ShowsText(GuiToast::Instance->mLabel, ExchangeTexts::OfferGone));
}

TEST_F(BuyerPageTest, ARefreshWhoseHeadWasFurtherDownMovesItsTileFirstAndStopsAtTheKnownOffer) {
    const Listed oldest = List(1000);
    const Listed middle = List(2000);
    const Listed newest = List(3000);
    Open();
    ASSERT_EQ(ShownOffers(), (Offers{newest.uniqueId, middle.uniqueId, oldest.uniqueId}));
    GuiMarketItem* tile = TileOf(oldest.uniqueId);
    Bump(oldest);

    const std::size_t before = mLog->mReplies.size();
    Pass(GuiPageMarketBuyer::kRefreshSeconds);
    EXPECT_EQ(RepliesSince(before), (Replies{"First", "Next"}));
    EXPECT_EQ(ListedOffers(), (Offers{oldest.uniqueId, newest.uniqueId, middle.uniqueId}));
    EXPECT_EQ(ShownOffers(), (Offers{oldest.uniqueId, newest.uniqueId, middle.uniqueId}));
    EXPECT_EQ(Buyer().Tiles().front(), tile) << "the tile moves, it is not made again";
}

TEST_F(BuyerPageTest, AnExchangeEmptiedAfterOffersWereShownLeavesNoTile) {
    const Listed first = List(1000);
    const Listed second = List(2000);
    Open();
    ASSERT_EQ(ShownOffers().size(), 2u);
    EXPECT_FALSE(Shown(Buyer().mEmptyNote));
    Delete(first);
    Delete(second);

    // Nothing tells the page about the deletions, so the tiles stay until the next refresh finds
    // no head.
    Pass(GuiPageMarketBuyer::kRefreshSeconds);
    EXPECT_TRUE(Buyer().Items().IsEmpty());
    EXPECT_TRUE(Buyer().Tiles().empty());
    EXPECT_TRUE(Shown(Buyer().mEmptyNote));
    EXPECT_FALSE(Shown(Buyer().mLoadingPrefab));
}

TEST_F(BuyerPageTest, TheNewsMarkerLightsOnceForANewerStamp) {
    struct Case {
        const char* name;
        bool listAfterLogin;
        bool lit;
    };
    // Both rounds run against the same server, so the second starts with the first round's offer
    // still listed and boots the app anew.
    for (const Case& c :
         {Case{"the same newest stamp", false, false}, Case{"a newer offer", true, true}}) {
        SCOPED_TRACE(c.name);
        List(1000);
        Open();
        EXPECT_FALSE(Shown(Buyer().mHasMarketItems));
        // Listed after the walk has ended, so its stamp is newer than what the page has shown.
        if (c.listAfterLogin) {
            List(2000);
        }
        // Reset to -1 so that the wait below sees the answer to this poll; a stamp left from an
        // earlier one would end it at once.
        MarketNews::sNewestStamp = -1;
        Korvana::sLobbyConnection->SendCheckMarket();
        WaitUntil([] { return MarketNews::sNewestStamp >= 0; }, "the poll's answer");
        EXPECT_EQ(Shown(Buyer().mHasMarketItems), c.lit);

        // Seen once: the next entry puts it out, and the same stamp lights nothing again.
        Buyer().Select(nullptr);
        WaitForWalk();
        EXPECT_FALSE(Shown(Buyer().mHasMarketItems));
        MarketNews::sNewestStamp = -1;
        Korvana::sLobbyConnection->SendCheckMarket();
        WaitUntil([] { return MarketNews::sNewestStamp >= 0; }, "the second poll's answer");
        EXPECT_FALSE(Shown(Buyer().mHasMarketItems));
    }
}

TEST_F(BuyerPageTest, AViewReplyAfterTheUserLeftTheBuyerPageChangesNothing) {
    List(1000);
    Open();
    ASSERT_EQ(Buyer().Tiles().size(), 1u);
    Click(Buyer().Tiles().front());
    EXPECT_TRUE(OverlayShows(11));
    GuiPage* home = GuiWindow::Instance->mHomePage;
    GuiWindow::Instance->SelectPage(home);

    const std::size_t before = mLog->mReplies.size();
    WaitUntil([&] { return mLog->mReplies.size() > before; }, "the view reply");
    EXPECT_EQ(RepliesSince(before), (Replies{"View"}));
    EXPECT_EQ(GuiWindow::Instance->mCurPage, home);
    EXPECT_FALSE(GuiPageMarketBuyerView::Need()->mIsSelected);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(BuyerPageTest, ATappedTileOpensTheOfferPageAndBackRefreshesTheList) {
    const Listed offer = List(48250000);
    Open();
    Click(Buyer().Tiles().front());
    ASSERT_TRUE(
        WaitUntil([] { return GuiWindow::Instance->mCurPage == GuiPageMarketBuyerView::Need(); },
                  "the offer page"));
    GuiPageMarketBuyerView& view = *GuiPageMarketBuyerView::Need();
    EXPECT_EQ(view.mUniqueId->text(), QString::number(offer.uniqueId));
    EXPECT_EQ(view.mMight->text(), QStringLiteral("48.3M"));
    EXPECT_EQ(view.mInfo->text(), QStringLiteral("Castle 48250000"));

    const std::size_t before = mLog->mReplies.size();
    App().PressBack();
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &Buyer());
    WaitForWalk();
    EXPECT_EQ(RepliesSince(before), (Replies{"First", "Next"})) << "the entry walks from the head";
}

TEST_F(BuyerPageTest, ARefreshKeepsThePlayersPlaceAndTheNewsButtonTakesThemToTheNewest) {
    for (qint64 might = 1000; might <= 4000; might += 1000) {
        List(might);
    }
    Open(kNarrowViewport);
    const qint32 inView = ShownOffers()[1];
    ScrollTo(inView);
    QScrollBar* bar = BuyerScroll().horizontalScrollBar();
    const int place = TileOf(inView)->x() - bar->value();

    // New offers come before the one in view, which stays where it is on screen.
    const Listed newest = List(9000);
    Pass(GuiPageMarketBuyer::kRefreshSeconds);
    ASSERT_EQ(ShownOffers().front(), newest.uniqueId);
    ASSERT_TRUE(TileOf(inView));
    EXPECT_EQ(TileOf(inView)->x() - bar->value(), place);

    // The poll tells of one more; its button goes to the start and walks from the head.
    const Listed latest = List(9500);
    MarketNews::sNewestStamp = -1;
    Korvana::sLobbyConnection->SendCheckMarket();
    WaitUntil([] { return MarketNews::sNewestStamp >= 0; }, "the poll's answer");
    ASSERT_TRUE(Shown(Buyer().mHasMarketItems));
    Click(Buyer().mHasMarketItems);
    WaitForWalk();
    EXPECT_FALSE(Shown(Buyer().mHasMarketItems));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(ShownOffers().front(), latest.uniqueId);
}

TEST_F(BuyerPageTest, SortAndFilterApplyAtOnceToTheLoadedOffersAndSaySo) {
    struct Listing {
        qint64 might;
        qint32 price;
    };
    std::vector<qint32> ids;
    for (const Listing listing : {Listing{5000, 30}, Listing{9000, 10}, Listing{2000, 20}}) {
        auto offer = SellerPeer::Offer(listing.might);
        offer.mPrice = listing.price;
        const auto listed = mSeller->List(offer);
        ASSERT_TRUE(listed);
        ids.insert(ids.begin(), listed->uniqueId);
    }
    Open();
    ASSERT_EQ(ShownOffers(), ids) << "newest first";
    EXPECT_FALSE(Shown(Buyer().mFilterNote));
    const auto note = [](int textId) {
        return LocalizeManager::GetText(textId).replace(QStringLiteral("{0}"), QStringLiteral("3"));
    };

    Buyer().mSortBox->setCurrentIndex(static_cast<int>(OfferSort::PriceLowest));
    EXPECT_EQ(ShownOffers(), (Offers{ids[1], ids[0], ids[2]}));
    EXPECT_EQ(Buyer().mFilterNote->text(), note(ExchangeTexts::SortedAmong));
    Buyer().mSortBox->setCurrentIndex(static_cast<int>(OfferSort::MightHighest));
    EXPECT_EQ(ShownOffers(), (Offers{ids[1], ids[2], ids[0]}));

    Buyer().mPriceMinField->setText(QStringLiteral("15"));
    EXPECT_EQ(ShownOffers(), (Offers{ids[2], ids[0]}));
    Buyer().mMightMinField->setText(QStringLiteral("3000"));
    EXPECT_EQ(ShownOffers(), (Offers{ids[2]}));
    Buyer().mPriceMaxField->setText(QStringLiteral("oops"));
    EXPECT_EQ(ShownOffers(), (Offers{ids[2]})) << "a bound that does not read is no bound";
    EXPECT_TRUE(Shown(Buyer().mFilterNote));
    EXPECT_EQ(Buyer().mFilterNote->text(), note(ExchangeTexts::FilteredAmong));

    Buyer().mSortBox->setCurrentIndex(static_cast<int>(OfferSort::Newest));
    for (QLineEdit* field : {Buyer().mPriceMinField.data(), Buyer().mMightMinField.data(),
                             Buyer().mPriceMaxField.data()}) {
        field->clear();
    }
    EXPECT_EQ(ShownOffers(), ids);
    EXPECT_FALSE(Shown(Buyer().mFilterNote));
}

/// A record with the tile's or the page's figures, listed nowhere.
std::shared_ptr<MarketItem> Record(qint32 vip, qint32 price, qint32 expireTime) {
    auto record = std::make_shared<MarketItem>();
    record->mUniqueId = 99;
    record->mVip = vip;
    record->mPrice = price;
    record->mExpireTime = expireTime;
    // The tile adds both counts into its first troop figure: 1200 + 300 = 1500, shown as "1.5k".
    // The next figure has no troops set and shows a dash.
    record->mArmyT1Infantry = 1200;
    record->mArmyT1SiegeEngine = 300;
    record->mMight = 999;
    return record;
}

TEST_F(BuyerPageTest, TilesAndTheOfferPageShowVipPriceAndExpiryAsTheyAre) {
    struct Case {
        const char* name;
        qint32 vip, price, expireTime;
        const char* shownVip;
        const char* shownPrice;
        bool expired;
    };
    const Case cases[] = {
        {"no VIP level", 0, 0, 100, "-", "0", false},
        {"a negative VIP level", -3, 1, 100, "-", "1", false},
        {"VIP 5 and a price over a thousand", 5, 125000, 100, "5", "125000", false},
        {"an expired offer", 1, 10, -1, "1", "10", true},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = Record(c.vip, c.price, c.expireTime);
        std::unique_ptr<GuiMarketItem> tile(Buyer().mItemPrefab(Buyer().Object()));
        tile->Show(record.get());
        App().Frame();
        EXPECT_EQ(tile->mVip->text(), QString::fromLatin1(c.shownVip));
        EXPECT_EQ(tile->mPriceField->text(), QString::fromLatin1(c.shownPrice));
        EXPECT_EQ(tile->mT[0]->text(), QStringLiteral("1.5k"));
        EXPECT_EQ(tile->mT[1]->text(), QStringLiteral("-"));
        EXPECT_EQ(tile->mMightField->text(), QStringLiteral("999"));
        EXPECT_EQ(Shown(tile->mExpire), c.expired);
        EXPECT_EQ(Shown(tile->mExpireTimer->mObject), !c.expired);
        tile.reset();

        GuiPageMarketBuyerView::Need()->Select(record, &Buyer());
        EXPECT_EQ(GuiPageMarketBuyerView::Need()->mVip->text(), QString::fromLatin1(c.shownVip));
        EXPECT_EQ(GuiPageMarketBuyerView::Need()->mPrice->text(),
                  QString::fromLatin1(c.shownPrice));
        Buyer().Select(nullptr);
    }
}

TEST_F(BuyerPageTest, TheShownTilesTakeANewLanguagesNumberFormsAtOnce) {
    const Listed offer = List(2800000);
    Open();
    ASSERT_TRUE(TileOf(offer.uniqueId));
    EXPECT_EQ(TileOf(offer.uniqueId)->mMightField->text(), QStringLiteral("2.8M"));
    constexpr int kGerman = 15;
    Controller().OnLanguageChanged(LocalizeManager::IndexOfLanguage(kGerman));
    App().Frame();
    EXPECT_EQ(TileOf(offer.uniqueId)->mMightField->text(), QStringLiteral("2,8M"));
}

/// Whether the drawn parts of `picture` are all of `colour`.
bool DrawnIn(const QPixmap& picture, QColor colour) {
    // This format stores colours without multiplying them by the alpha value, so they can be
    // compared as they are.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    bool drawn = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Partly transparent pixels, such as smoothed edges, are ignored; only fully opaque
            // ones have to match.
            if (pixel.alpha() == 255) {
                drawn = true;
                if (pixel.rgb() != colour.rgb()) {
                    return false;
                }
            }
        }
    }
    // A picture without one opaque pixel gives false, so an empty icon does not pass as having the
    // right colour.
    return drawn;
}

TEST_F(BuyerPageTest, TheOfferPageButtonsOfEmptyPartsCannotBePressedAndShowTheDisabledColour) {
    Open();
    GuiPageMarketBuyerView& view = *GuiPageMarketBuyerView::Need();
    const auto empty = Record(1, 1, 100);
    view.Select(empty, &Buyer());
    for (GuiMarketButton* button : {view.mEquipmentButtom.data(), view.mHeroesButtom.data(),
                                    view.mFamsButtom.data(), view.mAcademyButtom.data()}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_TRUE(DrawnIn(button->mIcon->pixmap(), QColor(0x5c, 0x66, 0x7a)));
    }
    EXPECT_TRUE(view.mArmyButtom->isEnabled());
    Click(view.mEquipmentButtom);
    EXPECT_EQ(GuiWindow::Instance->mCurPage, &view);

    const auto dressed = Record(1, 1, 100);
    dressed->mEquipment = "12@4.0@4@0.18@4@0.2@4@0.0:FF:FF:1C@4.0@4@0.18@4@0.2@4@0.0";
    dressed->mHeroes = "03@4@0:22@3@0";
    view.Select(dressed, &Buyer());
    EXPECT_TRUE(view.mEquipmentButtom->isEnabled());
    EXPECT_TRUE(view.mHeroesButtom->isEnabled());
    EXPECT_FALSE(view.mFamsButtom->isEnabled());
    EXPECT_TRUE(DrawnIn(view.mEquipmentButtom->mIcon->pixmap(), QColor(0xf7, 0xd8, 0x8a)))
        << "lit while it can be pressed";
}

} // namespace
} // namespace lobbytest
