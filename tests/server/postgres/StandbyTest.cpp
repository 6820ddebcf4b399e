// korvana-lobbyd on a PostgreSQL primary with a synchronous streaming standby, both hosts in one
// URL: the primary goes while players write and the standby is promoted; the lobbies follow it by
// themselves and no acknowledged write is lost.
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "TestDatabase.h"
#include "protocol/messages/MarketItemInfo.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

/// A unix socket's folder as the host of a postgresql:// URL.
std::string UrlHost(const std::filesystem::path& folder) {
    // A slash would end the host part of the URL, so each one is percent-encoded: /tmp/pg becomes
    // %2Ftmp%2Fpg. Nothing else is escaped, so the folder's path must be free of other characters
    // with a meaning there, such as the comma that separates two hosts.
    std::string host;
    for (const char c : folder.string()) {
        host += c == '/' ? std::string("%2F") : std::string(1, c);
    }
    return host;
}

TEST(StandbyTest, LobbiesFollowAPromotedStandbyAndLoseNoAcknowledgedWrite) {
    PrivateCluster primary;
    if (!primary.Running()) {
        GTEST_SKIP() << "cannot start a PostgreSQL cluster of the test's own";
    }
    const auto standby = PrivateCluster::StandbyOf(primary);
    ASSERT_TRUE(standby->Running());
    // libpq tries the hosts in the order given, and target_session_attrs=read-write makes it pass
    // over a server that takes no writes. A standby is therefore skipped until it is promoted, and
    // the same URL serves before and after the failover.
    const std::string url = "postgresql://korvana@" + UrlHost(primary.Folder()) + "," +
                            UrlHost(standby->Folder()) +
                            "/postgres?target_session_attrs=read-write";
    TempDir dir;
    std::vector<std::uint16_t> ports;
    std::vector<std::unique_ptr<Lobbyd>> lobbies;
    // The number given only names the log, while port and process go to the end of their vectors.
    // Calls must run 0, 1, 2 for ports[lobby] to match.
    const auto start = [&](std::size_t lobby) {
        ports.push_back(FreeBasePort());
        lobbies.push_back(std::make_unique<Lobbyd>(
            std::vector<std::string>{"--port", std::to_string(ports.back()), "--db", url,
                                     "--rate-limit", "0", "--max-offers-per-seller", "100000"},
            dir.path() / ("lobbyd-" + std::to_string(lobby) + ".log")));
        return lobbies.back()->WaitListening(kStartTimeout);
    };
    ASSERT_TRUE(start(0) && start(1)) << lobbies.back()->Log();

    // A seller on each lobby lists one offer after the other, all through the failover.
    std::mutex listedMutex;
    std::vector<MarketItemAddReply> listed;
    std::atomic<bool> promoted{false};
    // One count for each lobby, since a single total could be reached by one lobby while the other
    // stayed stuck.
    std::atomic<int> afterPromotion[2] = {0, 0};
    std::atomic<bool> stop{false};
    std::vector<std::jthread> sellers;
    for (std::size_t lobby = 0; lobby < 2; ++lobby) {
        // The index is captured by value because the loop changes it while the thread may still be
        // starting.
        sellers.emplace_back([&, lobby] {
            ExchangePeer seller(ports[lobby], "seller-" + std::to_string(lobby));
            ASSERT_TRUE(seller.Ready());
            while (!stop) {
                const auto answer = seller.List(OfferToList());
                // Being busy is the one refusal allowed during the failover. A failed assertion in
                // here ends this seller's thread only, not the test function.
                ASSERT_TRUE(answer.reply || answer.refused == EnumBadCommand::ServerIsBusy);
                if (answer.reply) {
                    const std::lock_guard lock(listedMutex);
                    // Only acknowledged offers are remembered: a refused one was never promised,
                    // so its absence later is no loss.
                    listed.push_back(*answer.reply);
                    afterPromotion[lobby] += promoted ? 1 : 0;
                }
            }
        });
    }
    const auto listedCount = [&] {
        const std::lock_guard lock(listedMutex);
        return listed.size();
    };
    ASSERT_TRUE(Eventually([&] { return listedCount() >= 20; }));
    ASSERT_TRUE(primary.Halt());
    ASSERT_TRUE(standby->Promote());
    promoted = true;
    // The outcome is kept and asserted only after the sellers have been stopped, so a failure
    // there leaves no seller's loop running.
    const bool followed =
        Eventually([&] { return afterPromotion[0] >= 10 && afterPromotion[1] >= 10; }, 30s);
    stop = true;
    // Destroying a jthread joins it, so from here on nothing adds to the list and it is read
    // without the lock.
    sellers.clear();
    ASSERT_TRUE(followed) << lobbies[0]->Log() << lobbies[1]->Log();
    for (const auto& lobby : lobbies) {
        // Exactly one of each: a lobby that logged the loss again at every attempt to reconnect
        // would fail here.
        EXPECT_EQ(Occurrences(lobby->Log(), "database connection lost"), 1U) << lobby->Log();
        EXPECT_EQ(Occurrences(lobby->Log(), "database connection back"), 1U) << lobby->Log();
        EXPECT_EQ(Occurrences(lobby->Log(), "\n\t"), 0U) << "one line a message: " << lobby->Log();
    }

    // A lobby started now reads the offers from the promoted standby alone.
    ASSERT_TRUE(start(2)) << lobbies.back()->Log();
    ExchangePeer buyer(ports[2], "buyer");
    ASSERT_TRUE(buyer.Ready());
    std::set<std::int32_t> ids;
    std::set<std::int32_t> stamps;
    for (const MarketItemAddReply& offer : listed) {
        ids.insert(offer.uniqueId);
        stamps.insert(offer.stamp);
        // The stamp is compared as well as the id, so a different offer stored under the same id
        // would not pass as the acknowledged one.
        const auto info =
            buyer.Ask<MarketItemInfoReply>(MarketItemInfoRequest{offer.slot, offer.uniqueId});
        ASSERT_TRUE(info.reply) << "offer " << offer.uniqueId;
        ASSERT_EQ(info.reply->slot, offer.slot) << "offer " << offer.uniqueId;
        ASSERT_EQ(info.reply->offer.mUpdateTime, offer.stamp) << "offer " << offer.uniqueId;
    }
    // A set drops duplicates, so 40 offers with one id given twice would leave 39 ids.
    EXPECT_EQ(ids.size(), listed.size()) << "no unique id given twice";
    EXPECT_EQ(stamps.size(), listed.size()) << "no stamp given twice";
}

} // namespace
