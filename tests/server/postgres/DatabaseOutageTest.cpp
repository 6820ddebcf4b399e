// korvana-lobbyd processes while their PostgreSQL server is down: they stay up, answer reads from
// memory, refuse writes as busy, reconnect by themselves and catch up on what changed meanwhile.
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "TestDatabase.h"
#include "protocol/messages/CheckMarket.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

// Returns -2 when no CheckMarketReply comes back, so a failed read inside an Eventually poll
// counts as not there yet instead of ending the test.
std::int32_t CheckMarket(ExchangePeer& peer) {
    const auto reply = peer.Ask<CheckMarketReply>(CheckMarketRequest{}).reply;
    return reply ? reply->newestStamp : -2;
}

TEST(DatabaseOutageTest, ProcessesServeReadsRefuseWritesReconnectAndCatchUp) {
    PrivateCluster cluster;
    if (!cluster.Running()) {
        GTEST_SKIP() << "cannot start a PostgreSQL cluster of the test's own";
    }
    TempDir dir;
    std::vector<std::uint16_t> ports;
    std::vector<std::unique_ptr<Lobbyd>> lobbies;
    for (int i = 0; i < 2; ++i) {
        // The first process is already listening when the second port is picked, since each pass
        // waits for its process.
        ports.push_back(FreeBasePort());
        lobbies.push_back(std::make_unique<Lobbyd>(
            std::vector<std::string>{"--port", std::to_string(ports.back()), "--db",
                                     cluster.Connection(), "--rate-limit", "0"},
            dir.path() / ("lobbyd-" + std::to_string(i) + ".log")));
        ASSERT_TRUE(lobbies.back()->WaitListening(kStartTimeout)) << lobbies.back()->Log();
    }
    ExchangePeer seller(ports[0], "seller");
    ExchangePeer buyer(ports[1], "buyer");
    ASSERT_TRUE(seller.Ready() && buyer.Ready());
    const auto before = seller.List(OfferToList("Before"));
    ASSERT_TRUE(before.reply);
    // The buyer's process must hold the offer in memory before the halt. Afterwards it could not
    // fetch it from the database, and the reads in the loop below would not return this stamp.
    ASSERT_TRUE(Eventually([&] { return CheckMarket(buyer) == before.reply->stamp; }));

    ASSERT_TRUE(cluster.Halt());
    // Repeating the refused write gives the log check below its meaning: twenty failures in a row
    // must still be logged as one lost connection.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(CheckMarket(buyer), before.reply->stamp) << "reads come from memory";
        EXPECT_EQ(seller.List(OfferToList("During")).refused, EnumBadCommand::ServerIsBusy);
    }
    EXPECT_EQ(Occurrences(lobbies[0]->Log(), "database connection lost"), 1U) << lobbies[0]->Log();

    ASSERT_TRUE(cluster.Resume());
    std::optional<MarketItemAddReply> after;
    // Listing is itself the probe for the reconnect. A refused attempt leaves `after` empty and is
    // tried again; the first accepted one ends the poll, so `after` is the exchange's last listing
    // and the buyer's stamp can be compared for equality.
    ASSERT_TRUE(Eventually([&] {
        after = seller.List(OfferToList("After")).reply;
        return after.has_value();
    })) << lobbies[0]->Log();
    EXPECT_GT(after->stamp, before.reply->stamp);
    EXPECT_TRUE(Eventually([&] { return CheckMarket(buyer) == after->stamp; }))
        << "the other process catches up after its own reconnect";
    for (const auto& lobby : lobbies) {
        EXPECT_EQ(Occurrences(lobby->Log(), "database connection lost"), 1U) << lobby->Log();
        // One loss and one return for each process: a connection that flapped while the server
        // came back would raise these counts.
        EXPECT_EQ(Occurrences(lobby->Log(), "database connection back"), 1U) << lobby->Log();
        EXPECT_EQ(lobby->WaitExit(0ms), -1) << "still running";
    }
}

} // namespace
