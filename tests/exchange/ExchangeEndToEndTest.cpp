// Two apps against one korvana-lobbyd: seller A in a process of its own (this test executable
// running its peer case, driven through its standard input), buyer B in this one. A lists an offer
// with equipment, heroes and research; B's exchange shows it with the news marker and B sees its
// heroes read-only; A bumps it and B's next refresh shows it first; A deletes it and B's walk
// drops it.
#include "LobbyAppTest.h"
#include "LobbydProcess.h"
#include "academy/research/GuiPageAcademy.h"
#include "controller/Korvana.h"
#include "engine/Platform.h"
#include "exchange/GuiMarketItem.h"
#include "exchange/GuiPageMarketAdd.h"
#include "exchange/GuiPageMarketAddEquipment.h"
#include "exchange/GuiPageMarketBuyer.h"
#include "exchange/GuiPageMarketBuyerView.h"
#include "exchange/GuiPageMarketSeller.h"
#include "gui/GuiWindow.h"
#include "planner/GuiFilterPanel.h"
#include "planner/heroes/GuiPageHeroes.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "shell/GameManager.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace lobbytest {
namespace {

using Record = std::shared_ptr<MarketItem>;

constexpr const char* kPeerPortVariable = "KORVANA_EXCHANGE_PEER_PORT";
constexpr const char* kHeroes = "00@4@0:03@2@0";

/// A line of the standard input when one is there, without waiting.
std::optional<std::string> ReadyLine() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) {
        return std::nullopt;
    }
    std::string line;
    if (!std::getline(std::cin, line)) {
        return std::string("quit");
    }
    return line;
}

/// The seller's app of the end-to-end test, in a process of its own: logs in as a device of its
/// own and carries out "list" (an offer each time), "bump" and "delete" (its first offer),
/// answering each with a line once the server confirmed it. Runs only when the end-to-end test
/// starts it.
class ExchangePeer : public LobbyAppTest {
protected:
    void Answer(const std::string& line) { std::cout << line << std::endl; }
    static GuiPageMarketAdd& Editor() { return *GuiPageMarketAdd::Need(); }
    static GuiPageMarketSeller& Seller() { return *GuiPageMarketSeller::Need(); }
    bool BackOnTheList() {
        return WaitUntil(
            [] { return GuiWindow::Instance->mCurPage == &Seller() && !Seller().mIsLoading; },
            "the server's confirmation", 10s);
    }

    /// An offer with a set of equipment, heroes and the research the filter plans.
    void ListOffer() {
        GuiFilterPanel& filter = *GuiFilterPanel::Instance;
        filter.AddFilterProperty(filter.LabelOf(1));
        GuiPageAcademy::Instance->ApplyFilter();
        const QString research = GuiPageAcademy::Instance->mCodeString;
        Seller().OnAdd();
        const Record offer = Editor().mItem;
        if (!mOffer) {
            mOffer = offer;
        }
        offer->mEquipment = "00@4:00@4:00@4:00@4:00@4:00@4";
        Editor().OnHeroes();
        GuiPageHeroes::Instance->CodeApply(QString::fromLatin1(kHeroes));
        GuiPageHeroes::Instance->OnSaveMarket();
        Editor().OnAcademy();
        GuiPageAcademy::Instance->CodeApply(research);
        GuiPageAcademy::Instance->OnSaveMarket();
        Editor().mMight->setText(QStringLiteral("250000"));
        Editor().mPrice->setText(QStringLiteral("75"));
        Editor().mInfo->setPlainText(QStringLiteral("Castle of A"));
        Editor().OnSubmit();
        if (BackOnTheList()) {
            Answer("listed " + std::to_string(offer->mUniqueId));
        }
    }
    void Bump() {
        Seller().OnEditItem(*GuiMarketItem::Of(*mOffer));
        Editor().OnUp();
        if (BackOnTheList()) {
            Answer("bumped");
        }
    }
    void Delete() {
        Seller().OnEditItem(*GuiMarketItem::Of(*mOffer));
        Editor().OnDeleteConfirmed();
        if (BackOnTheList()) {
            Answer("deleted");
        }
    }

    /// The first offer listed, which "bump" and "delete" act on.
    Record mOffer;
};

TEST_F(ExchangePeer, DISABLED_ServesTheSellersSide) {
    const QByteArray port = qgetenv(kPeerPortVariable);
    ASSERT_FALSE(port.isEmpty());
    HeadlessAppOptions later;
    later.mRunFirstFrame = false;
    Boot(static_cast<std::uint16_t>(port.toInt()), later);
    engine::SetDeviceIdOverride(QStringLiteral("exchange-seller-a"));
    App().Frame();
    ASSERT_TRUE(WaitForLogin());
    GuiWindow::Instance->SelectPage(&Seller());
    ASSERT_TRUE(WaitUntil([] { return !Seller().mIsLoading; }, "the seller's list"));
    Answer("ready");
    for (;;) {
        std::optional<std::string> command;
        WaitUntil([&command] { return (command = ReadyLine()).has_value(); }, "a command", 60s);
        if (!command || *command == "quit") {
            return;
        }
        if (*command == "list") {
            ListOffer();
        } else if (*command == "bump") {
            Bump();
        } else if (*command == "delete") {
            Delete();
        }
    }
}

class ExchangeEndToEndTest : public LobbyAppTest {
protected:
    ExchangeEndToEndTest()
        : mLobbyd(QString::fromLatin1(kSalt), kTimeoutMs,
                  {QStringLiteral("--bump-cooldown-seconds"), QStringLiteral("0")}) {}
    ~ExchangeEndToEndTest() override {
        if (mPeer.state() != QProcess::NotRunning) {
            mPeer.write("quit\n");
            if (!mPeer.waitForFinished(5000)) {
                mPeer.kill();
                mPeer.waitForFinished();
            }
        }
    }

    void SetUp() override {
        ASSERT_TRUE(mLobbyd.Start()) << mLobbyd.LogSinceStart().toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kPeerPortVariable),
                           QString::number(mLobbyd.BasePort()));
        mPeer.setProcessEnvironment(environment);
        mPeer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mPeer.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ExchangePeer.DISABLED_ServesTheSellersSide"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(PeerSays("ready"));
    }

    /// Sends `command` to seller A and waits for its answer.
    std::string Peer(const char* command) {
        mPeer.write(QByteArray(command) + '\n');
        std::string answer;
        WaitUntil(
            [this, &answer] {
                if (!mPeer.canReadLine() && !mPeer.waitForReadyRead(0)) {
                    return false;
                }
                while (mPeer.canReadLine()) {
                    const std::string line = mPeer.readLine().trimmed().toStdString();
                    // The peer's own test output comes through the same channel.
                    if (!line.empty() && line[0] != '[' && line.find("Note:") != 0) {
                        answer = line;
                        return true;
                    }
                }
                return false;
            },
            std::string("seller A's answer to ") + command, 20s);
        return answer;
    }
    bool PeerSays(const char* expected) {
        return WaitUntil(
            [this, expected] {
                mPeer.waitForReadyRead(0);
                while (mPeer.canReadLine()) {
                    if (mPeer.readLine().trimmed() == expected) {
                        return true;
                    }
                }
                return false;
            },
            std::string("seller A ") + expected, 20s);
    }

    static GuiPageMarketBuyer& Buyer() { return *GuiPageMarketBuyer::Need(); }
    /// B enters the exchange again and waits for its walk.
    void Refresh() {
        GuiWindow::Instance->SelectPage(GuiPageHeroes::Instance);
        GuiWindow::Instance->SelectPage(&Buyer());
        WaitUntil([] { return !Buyer().mIsLoading; }, "B's walk", 10s);
    }
    static std::vector<qint32> UniqueIds() {
        std::vector<qint32> ids;
        for (GuiMarketItem* tile : Buyer().Tiles()) {
            ids.push_back(tile->mMarketItem->mUniqueId);
        }
        return ids;
    }

    LobbydProcess mLobbyd;
    QProcess mPeer;
};

TEST_F(ExchangeEndToEndTest, ABuyerSeesTheSellersOfferItsBumpAndItsDeletion) {
    Boot(mLobbyd.BasePort());
    ASSERT_TRUE(WaitForLogin());
    Refresh();
    EXPECT_TRUE(UniqueIds().empty());

    // A lists; B's poll sees the news, its next entry the offer.
    const std::string listed = Peer("list");
    ASSERT_EQ(listed.rfind("listed ", 0), 0u) << listed;
    const qint32 offer = std::stoi(listed.substr(7));
    Controller().mMarketTime = 1; // the 60-second poll is due

    ASSERT_TRUE(WaitUntil([] { return Buyer().mHasMarketItems->isVisibleTo(Buyer().Object()); },
                          "the news marker"));
    Refresh();
    ASSERT_EQ(UniqueIds(), std::vector<qint32>{offer});

    // B opens it: the offer page, and A's heroes read-only in the heroes planner.
    Buyer().OnViewItem(*Buyer().Tiles()[0]);
    ASSERT_TRUE(
        WaitUntil([] { return GuiWindow::Instance->mCurPage == GuiPageMarketBuyerView::Need(); },
                  "the offer page"));
    const Record shown = GuiPageMarketBuyerView::Need()->mItem;
    EXPECT_EQ(shown->mHeroes, kHeroes);
    EXPECT_EQ(shown->mEquipment, "00@4:00@4:00@4:00@4:00@4:00@4");
    EXPECT_FALSE(shown->mAcademy.empty());
    GuiPageMarketBuyerView::Need()->OnHeroes();
    GuiPageHeroes& heroes = *GuiPageHeroes::Instance;
    ASSERT_EQ(GuiWindow::Instance->mCurPage, &heroes);
    EXPECT_EQ(heroes.mCodeString, QString::fromLatin1(kHeroes));
    EXPECT_TRUE(heroes.mIsForMarket);
    EXPECT_FALSE(heroes.mIsCanEdit);
    EXPECT_TRUE(heroes.IsNotSaveLoad());
    heroes.SelectPrevPage();
    EXPECT_EQ(GuiWindow::Instance->mCurPage, GuiPageMarketBuyerView::Need());
    EXPECT_TRUE(heroes.mCodeString.isEmpty()) << "B's own heroes are back";

    // A lists a second offer, then bumps the first: B's next refresh shows it first.
    ASSERT_EQ(Peer("list").rfind("listed ", 0), 0u);
    Refresh();
    ASSERT_EQ(UniqueIds().size(), 2u);
    EXPECT_NE(UniqueIds()[0], offer);
    ASSERT_EQ(Peer("bump"), "bumped");
    Refresh();
    ASSERT_EQ(UniqueIds().size(), 2u);
    EXPECT_EQ(UniqueIds()[0], offer);

    // A deletes it: B's walk drops it.
    ASSERT_EQ(Peer("delete"), "deleted");
    Refresh();
    const std::vector<qint32> left = UniqueIds();
    EXPECT_EQ(std::count(left.begin(), left.end(), offer), 0);
    EXPECT_EQ(left.size(), 1u);
}

} // namespace
} // namespace lobbytest
