// The seller's list and the offer editor on the headless app against the real korvana-lobbyd with
// a temporary database: listing a new offer, the cursor walk over the user's own offers (and where
// it stops without completing), editing, bumping and deleting, and a server's refusal or loss
// leaving the editor's offer as it was.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "controller/Korvana.h"
#include "engine/Duration.h"
#include "engine/NumberField.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketSeller.h"
#include "exchange/SellerTexts.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/NetworkableConfig.h"
#include "localisation/LocalizeManager.h"
#include "shell/GameManager.h"
#include "shell/TimeConverter.h"

#include <QBoxLayout>
#include <QLocale>

namespace lobbytest {
namespace {

using Record = std::shared_ptr<MarketItem>;

// Compared with the overlay through OverlayShows; the two ids below are compared with the dialog
// through DialogShows.
constexpr int kBusy = 11;
constexpr int kDeleteQuestion = 108;
constexpr int kInvalidData = 83;

class SellerListTest : public LobbyAppTest {
protected:
    // Bumps right after listing, as a test makes them, unless a test asks for the lobby's own
    // cooldown.
    explicit SellerListTest(const QStringList& lobbyArguments =
                                {QStringLiteral("--bump-cooldown-seconds"), QStringLiteral("0")})
        : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs, lobbyArguments) {}

    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on without
    // its server.
    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }

    /// Boots the app (again: a next run of it), logs in and opens the seller's list.
    void OpenSeller() {
        Boot(mLobbyd.BasePort());
        ASSERT_TRUE(WaitForLogin());
        GuiWindow::Instance->SelectPage(&Seller());
        ASSERT_TRUE(WaitUntil([] { return !Seller().mIsLoading; }, "the seller's list"));
    }
    static GuiPageMarketSeller& Seller() { return *GuiPageMarketSeller::Need(); }
    static GuiPageMarketAdd& Editor() { return *GuiPageMarketAdd::Need(); }
    static GuiPage* Current() { return GuiWindow::Instance->mCurPage; }
    static std::vector<GuiMarketItem*> Tiles() { return Seller().Tiles(); }

    /// Fills the editor and submits it.
    static void Submit(qint64 might, qint32 price, const QString& text, int vip = 0) {
        // Goes through the form's widgets, as a user would, and returns without waiting for the
        // answer. mGem is left alone, and vip is written each time, so an edit without it sets
        // index 0.
        Editor().mMight->setText(QString::number(might));
        Editor().mPrice->setText(QString::number(price));
        Editor().mInfo->setPlainText(text);
        Editor().mVip->setCurrentIndex(vip);
        Editor().OnSubmit();
    }
    /// Lists a new offer through the add-offer tile and waits until it is listed.
    Record List(qint64 might, const QString& text) {
        Click(Seller().mItemAdd);
        EXPECT_EQ(Current(), &Editor());
        // Taken before submitting, because the editor drops its mItem once the offer is listed.
        Record offer = Editor().mItem;
        Submit(might, 10, text);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(WaitUntil([] { return Current() == &Seller() && !Seller().mIsLoading; },
                              "the listing"));
        return offer;
    }
    /// The tile showing `record`, its place among the tiles (-1: none).
    static int PlaceOf(const Record& record) {
        const std::vector<GuiMarketItem*> tiles = Tiles();
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            // Compares the record's address, not its id, so an equal offer held in another record
            // is not found.
            if (tiles[k]->mMarketItem == record.get()) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
    /// The add-offer tile stands right after the offer tiles.
    static bool AddTileIsLast() {
        const auto* row = static_cast<QBoxLayout*>(Seller().mItemsRoot->layout());
        const int add = row->indexOf(Seller().mItemAdd);
        for (GuiMarketItem* tile : Tiles()) {
            // Layout positions decide: with the add tile at 2, offer tiles at 0 and 1 pass, and
            // one at 3 fails.
            if (row->indexOf(tile) > add) {
                return false;
            }
        }
        // isHidden looks at the tile's own state, so a parent that is not on screen does not
        // matter here, as it would with isVisible.
        return !Seller().mItemAdd->isHidden();
    }

    // gtest builds a new fixture for each test, so each one starts a server process of its own.
    LobbydProcess mLobbyd;
};

TEST_F(SellerListTest, ANewOfferIsSentWithItsFormAndItsTileComesFirst) {
    OpenSeller();
    EXPECT_TRUE(Seller().mIsLastItemLoaded) << "the user has no offers yet";
    EXPECT_TRUE(AddTileIsLast());
    Click(Seller().mItemAdd);
    const Record offer = Editor().mItem;
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->mUserId, Korvana::sUserInfo.mUserId);
    Editor().mGem->clear();
    Submit(1000, 1, QStringLiteral("A \"fine\" castle"), 4);
    EXPECT_TRUE(OverlayShows(kBusy)) << "sent behind the busy overlay";
    ASSERT_TRUE(WaitUntil([] { return Current() == &Seller(); }, "the listing"));
    EXPECT_FALSE(OverlayShown());
    EXPECT_GE(offer->mIdInArray, 0);
    EXPECT_GE(offer->mUniqueId, 0);
    EXPECT_EQ(offer->mExpireTime, GameManager::sMarketItemExpireTime);
    EXPECT_EQ(offer->mGem, 0);
    EXPECT_EQ(offer->mVip, 4);
    EXPECT_EQ(offer->mInfo, "A 'fine' castle");
    EXPECT_EQ(Editor().mItem, nullptr) << "the editor let go of it";
    EXPECT_EQ(PlaceOf(offer), 0);
    EXPECT_TRUE(AddTileIsLast());

    // What the server keeps, as the next run reads it back for editing.
    const qint32 uniqueId = offer->mUniqueId;
    OpenSeller();
    ASSERT_EQ(Tiles().size(), 1u);
    Seller().OnEditItem(*Tiles()[0]);
    ASSERT_TRUE(WaitUntil([] { return Current() == &Editor(); }, "the offer's view form"));
    EXPECT_EQ(Editor().mItem->mUniqueId, uniqueId);
    EXPECT_EQ(Editor().mInfo->toPlainText(), QStringLiteral("A 'fine' castle"));
    EXPECT_EQ(Editor().mVip->currentIndex(), 4);
    EXPECT_EQ(engine::NumberText(Editor().mGem), QStringLiteral("0"));
    EXPECT_EQ(engine::NumberText(Editor().mPrice), QStringLiteral("1"));
}

TEST_F(SellerListTest, TheNextRunWalksTheOwnOffersNewestFirstWithTheAddTileAfter) {
    OpenSeller();
    List(1000, QStringLiteral("oldest"));
    List(2000, QStringLiteral("middle"));
    List(3000, QStringLiteral("newest"));
    OpenSeller();
    EXPECT_TRUE(Seller().mIsLastItemLoaded);
    const std::vector<GuiMarketItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->mMarketItem->mMight, 3000);
    EXPECT_EQ(tiles[2]->mMarketItem->mMight, 1000);
    // The walk goes from newest to oldest, so its cursor ends on the update time of the last tile,
    // the offer of might 1000.
    EXPECT_EQ(Seller().mLastMarketTime, tiles[2]->mMarketItem->mUpdateTime);
    EXPECT_TRUE(AddTileIsLast());
}

/// An answer the walk does not take: it stops without completing.
struct StopCase {
    std::string name;
    /// Makes the answer from the newest offer the list received.
    void (*answer)(MarketItem& answer, const MarketItem& received);
};

// Joins the server and app of SellerListTest with a StopCase from GetParam(), so the test body
// runs once for each case.
class SellerWalkStopTest : public SellerListTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SellerWalkStopTest, StopsWithoutCompletingAndTheNextEntryAsksWithTheSameCursor) {
    OpenSeller();
    List(1000, QStringLiteral("older"));
    List(2000, QStringLiteral("newer"));
    OpenSeller();
    ASSERT_EQ(Tiles().size(), 2u);
    // The list as it was after its first answer: the newest offer received, more to come.
    const Record newest = Seller().GetItem(Tiles()[0]->mMarketItem->mUniqueId);
    const Record older = Seller().GetItem(Tiles()[1]->mMarketItem->mUniqueId);
    // Takes away the tile only; the local pointer still holds the record. Together with the fields
    // set below, this winds the page back to the middle of its walk.
    older->DestroyGui();
    Seller().mIsLastItemLoaded = false;
    Seller().mLastMarketTime = newest->mUpdateTime;
    // The page must count as waiting, or the later check that the answer ended the loading would
    // prove nothing.
    Seller().SetLoading(true);

    // An id apart from the two tiles' ids, so filling in the answer does not change a listed
    // offer.
    Record answer = Seller().GetItem(987654);
    GetParam().answer(*answer, *newest);
    // Handed straight to the page's handler, so the case decides what arrives and the server has
    // no part in it.
    Seller().MarketItemInfoLast(answer);
    EXPECT_FALSE(Seller().mIsLoading);
    EXPECT_FALSE(Seller().mIsLastItemLoaded) << "not complete";
    EXPECT_EQ(Seller().mLastMarketTime, newest->mUpdateTime) << "the cursor stays";
    EXPECT_EQ(Tiles().size(), 1u) << "no tile for the answer";

    Seller().OnSwitch();
    GuiWindow::Instance->SelectPage(&Seller());
    // Entering the page asks again because the list is still marked as not complete.
    EXPECT_TRUE(Seller().mIsLoading) << "asked again";
    ASSERT_TRUE(WaitUntil([] { return !Seller().mIsLoading; }, "the walk"));
    EXPECT_TRUE(Seller().mIsLastItemLoaded);
    ASSERT_EQ(Tiles().size(), 2u) << "the same cursor brought the older offer";
    EXPECT_EQ(Tiles()[1]->mMarketItem->mMight, 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SellerWalkStopTest,
    testing::Values(StopCase{"NewerThanTheCursor",
                             [](MarketItem& answer, const MarketItem& received) {
                                 answer.mUserId = received.mUserId;
                                 // The right user but the wrong direction: with the cursor at 500
                                 // the answer says 600, while the walk only goes to older offers.
                                 answer.mUpdateTime = received.mUpdateTime + 100;
                             }},
                    StopCase{"AnotherUsers",
                             [](MarketItem& answer, const MarketItem& received) {
                                 answer.mUserId = received.mUserId + 1;
                                 // The time would fit, 499 after a cursor of 500, so the user id
                                 // alone must stop the walk.
                                 answer.mUpdateTime = received.mUpdateTime - 1;
                             }}),
    CaseName());

TEST_F(SellerListTest, ABumpMovesTheTileFirstAndRestartsTheCountdown) {
    OpenSeller();
    const Record older = List(1000, QStringLiteral("older"));
    List(2000, QStringLiteral("newer"));
    ASSERT_EQ(PlaceOf(older), 1);
    // A fresh listing already has the full expire time, so without lowering it the check after the
    // bump would pass even if nothing had been reset.
    older->mExpireTime = 5;
    Seller().OnEditItem(*GuiMarketItem::Of(*older));
    ASSERT_EQ(Current(), &Editor()) << "its texts and codes are held already";
    Click(Editor().mUpButton);
    EXPECT_TRUE(OverlayShows(kBusy));
    ASSERT_TRUE(WaitUntil([] { return Current() == &Seller(); }, "the bump"));
    EXPECT_EQ(PlaceOf(older), 0);
    EXPECT_EQ(older->mExpireTime, GameManager::sMarketItemExpireTime);
    EXPECT_TRUE(AddTileIsLast());
}

/// The lobby with its announced bump cooldown.
class BumpCooldownTest : public SellerListTest {
protected:
    BumpCooldownTest() : SellerListTest({}) {}
};

TEST_F(BumpCooldownTest, ABumpTooSoonSaysWhenTheOfferCanBeBumpedAgain) {
    OpenSeller();
    List(1000, QStringLiteral("older"));
    const Record offer = List(2000, QStringLiteral("fresh"));
    ASSERT_EQ(PlaceOf(offer), 0);
    Seller().OnEditItem(*GuiMarketItem::Of(*offer));
    Click(Editor().mUpButton);
    GuiPageOkCancel& dialog = *GuiPageOkCancel::Need();
    ASSERT_TRUE(WaitUntil([&dialog] { return dialog.mIsSelected; }, "the refusal"));
    const qint32 readyAt = offer->mUpdateTime + NetworkableConfig::BumpCooldownSeconds;
    const QString clock = QLocale().toString(TimeConverter::ConvertFromUnixToLocal(readyAt).time(),
                                             QLocale::ShortFormat);
    QStringList expected;
    // The message was written a moment ago, within the last two seconds.
    for (qint32 late : {0, 1, 2}) {
        expected << LocalizeManager::GetText(
            SellerTexts::BumpCooldown,
            engine::FormatDuration(readyAt - GameManager::sSecondsRelative + late), clock);
    }
    EXPECT_TRUE(expected.contains(dialog.mMessage->text()))
        << dialog.mMessage->text().toStdString();
    EXPECT_NE(dialog.mMessage->text(), LocalizeManager::GetText(84)) << "not just \"busy\"";
    dialog.Ok();
    EXPECT_EQ(Current(), &Editor()) << "the editor and its offer stay as they were";
}

TEST_F(SellerListTest, DeleteAsksFirstAndThenTheOfferLeavesTheList) {
    OpenSeller();
    const Record offer = List(1000, QStringLiteral("gone soon"));
    const qint32 uniqueId = offer->mUniqueId;
    Seller().OnEditItem(*GuiMarketItem::Of(*offer));
    Click(Editor().mDeleteButton);
    ASSERT_TRUE(DialogShows(kDeleteQuestion));
    EXPECT_FALSE(OverlayShown()) << "nothing sent before the answer";
    Dialog().Cancel();
    EXPECT_EQ(Current(), &Editor());
    // Cancelling must leave the offer listed under its id, so that the second click can still
    // delete it.
    EXPECT_EQ(offer->mUniqueId, uniqueId);

    Click(Editor().mDeleteButton);
    Dialog().Ok();
    EXPECT_TRUE(OverlayShows(kBusy));
    ASSERT_TRUE(WaitUntil([] { return Current() == &Seller(); }, "the deletion"));
    EXPECT_TRUE(Tiles().empty());
    // The record has to leave the page's items too, not just its tile.
    EXPECT_TRUE(Seller().Items().empty());
    OpenSeller();
    EXPECT_TRUE(Tiles().empty()) << "gone from the server too";
}

TEST_F(SellerListTest, AChangedOfferKeepsItsPlaceAndTheServerTakesTheChange) {
    OpenSeller();
    const Record offer = List(1000, QStringLiteral("first words"));
    const qint32 uniqueId = offer->mUniqueId;
    Seller().OnEditItem(*GuiMarketItem::Of(*offer));
    Submit(5000, 20, QStringLiteral("second words"));
    ASSERT_TRUE(WaitUntil([] { return Current() == &Seller(); }, "the change"));
    EXPECT_EQ(offer->mUniqueId, uniqueId) << "changed, not listed again";
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0]->mMarketItem, offer.get());
    OpenSeller();
    Seller().OnEditItem(*Tiles()[0]);
    ASSERT_TRUE(WaitUntil([] { return Current() == &Editor(); }, "the view form"));
    EXPECT_EQ(Editor().mInfo->toPlainText(), QStringLiteral("second words"));
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("5000"));
}

TEST_F(SellerListTest, ARefusalByTheServerLeavesTheEditorsOfferAsItWas) {
    OpenSeller();
    Click(Seller().mItemAdd);
    const Record offer = Editor().mItem;
    // Longer than the server takes.
    Submit(1000, 1, QString(5000, u'x'));
    ASSERT_TRUE(WaitUntil([this] { return DialogOpen(); }, "the server's answer"));
    EXPECT_TRUE(DialogShows(kInvalidData));
    EXPECT_EQ(Editor().mItem, offer);
    EXPECT_EQ(offer->mIdInArray, -1);
    Dialog().Ok();
    EXPECT_EQ(Current(), &Editor());
    EXPECT_EQ(engine::NumberText(Editor().mMight), QStringLiteral("1000"));
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(SellerListTest, ALostServerLeavesTheEditorsOfferAsItWas) {
    OpenSeller();
    Click(Seller().mItemAdd);
    const Record offer = Editor().mItem;
    // Killed before submitting, so the listing can get no answer.
    mLobbyd.Kill();
    Submit(1000, 1, QStringLiteral("lost"));
    ASSERT_TRUE(WaitUntil([] { return Korvana::sLobbyConnection == nullptr; }, "the lost server"));
    EXPECT_EQ(Editor().mItem, offer);
    EXPECT_EQ(offer->mIdInArray, -1);
    // Submitting writes the form into the record before any answer comes, so the text is there
    // although the offer stays unlisted.
    EXPECT_EQ(offer->mInfo, "lost");
    EXPECT_EQ(Editor().mInfo->toPlainText(), QStringLiteral("lost"));
}

TEST_F(SellerListTest, AWalkWhoseServerIsLostEndsItsLoadingAndAsksAgainLater) {
    OpenSeller();
    List(1000, QStringLiteral("kept"));
    Boot(mLobbyd.BasePort());
    ASSERT_TRUE(WaitForLogin());
    mLobbyd.Kill();
    GuiWindow::Instance->SelectPage(&Seller());
    EXPECT_TRUE(Seller().mIsLoading) << "asked, into the void";
    ASSERT_TRUE(WaitUntil([] { return Korvana::sLobbyConnection == nullptr; }, "the lost server"));
    App().Frame();
    EXPECT_FALSE(Seller().mIsLoading) << "the answer will not come";
    EXPECT_FALSE(Seller().mIsLastItemLoaded);

    ASSERT_TRUE(mLobbyd.Restart());
    ASSERT_TRUE(WaitForLogin());
    GuiWindow::Instance->SelectPage(GuiPageMarketBuyer::Need());
    GuiWindow::Instance->SelectPage(&Seller());
    ASSERT_TRUE(WaitUntil([] { return Seller().mIsLastItemLoaded; }, "the walk again"));
    EXPECT_EQ(Tiles().size(), 1u);
}

TEST_F(SellerListTest, ARequestLeftUnansweredEndsItsLoadingAfterAWhile) {
    OpenSeller();
    Seller().mIsLastItemLoaded = false;
    Seller().Requested(true);
    // Stops one second short of the limit; the 2000 ms below then end one second past it.
    App().AdvanceMs(GuiPageMarketItems::kReplyTimeoutSeconds * 1000 - 1000);
    EXPECT_TRUE(Seller().mIsLoading);
    App().AdvanceMs(2000);
    EXPECT_FALSE(Seller().mIsLoading);
}

} // namespace
} // namespace lobbytest
