// The buyer page against the real korvana-lobbyd with its default request budget (50 a second,
// 200 at once): a walk over a thousand new offers stays within the app's own budget, well under
// the server's, so the player never meets "The server is busy".
#include "BuyerTestSupport.h"
#include "LobbydProcess.h"
#include "SellerPeer.h"
#include "gui/GuiWindow.h"

#include <chrono>

namespace lobbytest {
namespace {

/// Sellers and offers each: a thousand new offers (the per-seller limit raised for them; the
/// request budget is the server's default).
constexpr int kSellers = 10;
constexpr int kOffersEach = 100;
/// How long the walk runs: long enough that a walk without a budget would overdraw the server's
/// (it sent 160 requests a second), short enough for a quick test.
constexpr auto kWalkTime = std::chrono::seconds(6);

class BuyerPacingTest : public LobbyAppTest {
protected:
    BuyerPacingTest()
        : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs,
                  {QStringLiteral("--max-offers-per-seller"), QString::number(kOffersEach)}) {}

    void SetUp() override { ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString(); }
    void ListOffers(qint64 firstMight) {
        for (int seller = 0; seller < kSellers; ++seller) {
            SellerPeer peer(mLobbyd.BasePort(), QStringLiteral("pacing-seller-%1").arg(seller));
            ASSERT_TRUE(peer.Ready());
            for (int offer = 0; offer < kOffersEach; ++offer) {
                ASSERT_TRUE(
                    peer.List(SellerPeer::Offer(firstMight + seller * kOffersEach + offer)));
            }
        }
    }

    LobbydProcess mLobbyd;
};

TEST_F(BuyerPacingTest, AWalkOverAThousandNewOffersNeverMeetsTheServersLimit) {
    SellerPeer first(mLobbyd.BasePort(), QStringLiteral("pacing-seller-first"));
    ASSERT_TRUE(first.List(SellerPeer::Offer(999999)));
    Boot(mLobbyd.BasePort());
    ASSERT_TRUE(WaitForLogin());
    GuiWindow::Instance->SelectPage(&Buyer());
    ASSERT_TRUE(WaitUntil([] { return Buyer().ShownRecords().size() == 1 && !Buyer().mIsLoading; },
                          "the first offer"));

    // A thousand new offers: the refresh from the head walks over all of them by itself, up to
    // the offer it knows.
    ListOffers(1000);
    ReplyLog log;
    GuiWindow::Instance->SelectPage(GuiWindow::Instance->mHomePage);
    GuiWindow::Instance->SelectPage(&Buyer());
    QScrollBar* bar = BuyerScroll().horizontalScrollBar();

    // The player scrolls on to the end of the row as fast as it grows.
    const auto start = std::chrono::steady_clock::now();
    bool busy = false;
    WaitUntil(
        [&] {
            bar->setValue(bar->maximum());
            busy = busy || DialogShows(84);
            return std::chrono::steady_clock::now() - start >= kWalkTime;
        },
        "the walk's time", kWalkTime + 5s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t replies = log.mReplies.size();

    EXPECT_FALSE(busy) << "no ServerIsBusy reached the player";
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(mLobbyd.LogSinceStart().indexOf("refused") < 0)
        << mLobbyd.LogSinceStart().toStdString();
    EXPECT_LE(static_cast<double>(replies),
              protocol::AppRequestBurst + protocol::AppRequestsPerSecond * seconds + 1)
        << "within the app's budget";
    // Two requests an offer: the walk keeps to its budget, not far below it.
    EXPECT_GE(Buyer().ShownRecords().size(),
              static_cast<std::size_t>(protocol::AppRequestsPerSecond * seconds / 4));
}

} // namespace
} // namespace lobbytest
