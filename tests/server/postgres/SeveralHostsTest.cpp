// korvana-lobbyd on several hosts: a network of the test's own (network namespaces on a bridge
// with no way out), PostgreSQL on one host, a lobby process on each of three others and the
// players on a fifth. The exchange's rules hold across the hosts, and a lobby host cut off from the
// database refuses writes, serves reads and catches up once the cut heals, while the others go on.
// Skipped, saying why, where namespaces cannot be made (not root).
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "TestDatabase.h"
#include "TestNetwork.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/TeamsLike.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

constexpr std::uint16_t LobbyPort = 7000;
/// A lobby may stall for seconds on a cut network (until its TCP user timeout) or behind a lock
/// held by a cut one (until the database ends that session): its peers wait that out.
const transport::TransportSettings Patient{.timeoutMs = 30000};
constexpr auto PatientAnswer = 25s;
const std::vector<std::string> LobbyHosts{"lobby-0", "lobby-1", "lobby-2"};
/// Heroes of the arena fixture: an enemy lineup and a counter to it.
constexpr std::int64_t Enemy = 0b11111;
constexpr std::int64_t Counter = 0b11111 << 5;

/// An acknowledged listing and the lobby that acknowledged it.
struct Listed {
    std::size_t lobby;
    MarketItemAddReply reply;
};

class SeveralHostsTest : public testing::Test {
protected:
    void SetUp() override {
        if (!mNetwork.Made()) {
            GTEST_SKIP() << mNetwork.WhyNot();
        }
        mCluster = std::make_unique<PrivateCluster>(
            ClusterOnNetwork{mNetwork.Namespace("db"), mNetwork.Address("db"), TestNetwork::Range});
        ASSERT_TRUE(mCluster->Running());
        const std::string database =
            "host=" + mNetwork.Address("db") + " user=korvana dbname=postgres";
        for (const std::string& host : LobbyHosts) {
            mLobbies.push_back(std::make_unique<Lobbyd>(
                std::vector<std::string>{"--bind", mNetwork.Address(host), "--port",
                                         std::to_string(LobbyPort), "--db", database,
                                         "--timeout-ms", "30000", "--rate-limit", "0",
                                         "--max-offers-per-seller", "100000", "--heroes-file",
                                         KORVANA_ARENA_HEROES_FIXTURE},
                mDir.path() / (host + ".log"), mNetwork.Launcher(host)));
            ASSERT_TRUE(mLobbies.back()->WaitListening(10s)) << mLobbies.back()->Log();
        }
        mPlayers = std::make_unique<InNamespace>(mNetwork.Namespace("players"));
        ASSERT_TRUE(mPlayers->Entered());
    }

    std::unique_ptr<ExchangePeer> User(std::size_t lobby, const std::string& device) {
        auto peer = std::make_unique<ExchangePeer>(mNetwork.Address(LobbyHosts[lobby]), LobbyPort,
                                                   device, Patient);
        EXPECT_TRUE(peer->Ready()) << device << " on " << LobbyHosts[lobby];
        return peer;
    }

    /// The answer to a listing, however long its lobby takes.
    static Answer<MarketItemAddReply> ListPatiently(ExchangePeer& seller) {
        protocol::Writer listing;
        MarketItemAddRequest{.offer = OfferToList()}.Write(listing);
        seller.Peer().Send(listing);
        return ExchangePeer::Read<MarketItemAddReply>(seller.Peer().Receive(PatientAnswer));
    }

    static std::int32_t NewestStamp(ExchangePeer& peer) {
        const auto reply = peer.Ask<CheckMarketReply>(CheckMarketRequest{}).reply;
        return reply ? reply->newestStamp : -2;
    }

    /// Every lobby serves every offer of `listed` where it was listed, with its stamp, once it
    /// follows the newest of them.
    void ExpectEveryLobbyServes(const std::vector<Listed>& listed) {
        std::int32_t newest = -1;
        for (const Listed& offer : listed) {
            newest = std::max(newest, offer.reply.stamp);
        }
        for (std::size_t lobby = 0; lobby < LobbyHosts.size(); ++lobby) {
            SCOPED_TRACE(LobbyHosts[lobby]);
            auto buyer = User(lobby, "buyer");
            ASSERT_TRUE(Eventually([&] { return NewestStamp(*buyer) >= newest; }, 10s));
            for (const Listed& offer : listed) {
                const auto info = buyer->Ask<MarketItemInfoReply>(
                    MarketItemInfoRequest{offer.reply.slot, offer.reply.uniqueId});
                ASSERT_TRUE(info.reply) << "offer " << offer.reply.uniqueId;
                ASSERT_EQ(info.reply->slot, offer.reply.slot) << "offer " << offer.reply.uniqueId;
                ASSERT_EQ(info.reply->offer.mUpdateTime, offer.reply.stamp);
            }
        }
    }

    /// No two acknowledged listings share a slot, a unique id or a stamp (none was deleted).
    static void ExpectNoneGivenTwice(const std::vector<Listed>& listed) {
        std::set<std::int32_t> slots;
        std::set<std::int32_t> ids;
        std::set<std::int32_t> stamps;
        for (const Listed& offer : listed) {
            slots.insert(offer.reply.slot);
            ids.insert(offer.reply.uniqueId);
            stamps.insert(offer.reply.stamp);
        }
        EXPECT_EQ(slots.size(), listed.size()) << "no slot given twice";
        EXPECT_EQ(ids.size(), listed.size()) << "no unique id given twice";
        EXPECT_EQ(stamps.size(), listed.size()) << "no stamp given twice";
    }

    // Declared in the order they are needed, so they go in the opposite one: the players leave
    // their namespace, the lobbies stop, then the database, then the network.
    TestNetwork mNetwork{{"db", "lobby-0", "lobby-1", "lobby-2", "players"}};
    std::unique_ptr<PrivateCluster> mCluster;
    TempDir mDir;
    std::vector<std::unique_ptr<Lobbyd>> mLobbies;
    std::unique_ptr<InNamespace> mPlayers;
};

TEST_F(SeveralHostsTest, TheExchangesRulesHoldAcrossHosts) {
    // Sellers on every host at once: their own slots, ids and stamps, the smallest free slots.
    std::vector<Listed> listed;
    std::mutex listedMutex;
    std::vector<std::thread> sellers;
    for (std::size_t lobby = 0; lobby < LobbyHosts.size(); ++lobby) {
        sellers.emplace_back([&, lobby] {
            auto seller = User(lobby, "seller-" + std::to_string(lobby));
            for (int i = 0; i < 10 && seller->Ready(); ++i) {
                const auto answer = seller->List(OfferToList());
                const std::lock_guard lock(listedMutex);
                ASSERT_TRUE(answer.reply);
                listed.push_back({lobby, *answer.reply});
            }
        });
    }
    for (std::thread& seller : sellers) {
        seller.join();
    }
    ASSERT_EQ(listed.size(), 30U);
    ExpectNoneGivenTwice(listed);
    std::int32_t highestSlot = -1;
    std::int32_t newest = -1;
    for (const Listed& offer : listed) {
        highestSlot = std::max(highestSlot, offer.reply.slot);
        newest = std::max(newest, offer.reply.stamp);
    }
    EXPECT_EQ(highestSlot, 29) << "the smallest free slots";

    // One seller going from host to host: each stamp above every one acknowledged before it.
    std::vector<std::unique_ptr<ExchangePeer>> traveller;
    for (std::size_t lobby = 0; lobby < LobbyHosts.size(); ++lobby) {
        traveller.push_back(User(lobby, "traveller"));
    }
    for (int i = 0; i < 6; ++i) {
        const std::size_t lobby = static_cast<std::size_t>(i) % LobbyHosts.size();
        const auto answer = traveller[lobby]->List(OfferToList());
        ASSERT_TRUE(answer.reply);
        EXPECT_GT(answer.reply->stamp, newest) << "on " << LobbyHosts[lobby];
        newest = answer.reply->stamp;
        listed.push_back({lobby, *answer.reply});
    }
    ExpectEveryLobbyServes(listed);
    ExpectNoneGivenTwice(listed);

    // One user's like of one counter sent to every host at once counts once everywhere.
    std::vector<std::unique_ptr<ExchangePeer>> voter;
    for (std::size_t lobby = 0; lobby < LobbyHosts.size(); ++lobby) {
        voter.push_back(User(lobby, "voter"));
    }
    protocol::Writer like;
    TeamsLike{Enemy, Counter, false, true}.Write(like);
    for (const auto& peer : voter) {
        peer->Peer().Send(like);
    }
    for (const auto& peer : voter) {
        // Served in order: the answer comes after the vote was stored.
        const auto teams = peer->Ask<ColliseumTeamsReply>(ColliseumTeamsRequest{Enemy, true});
        ASSERT_TRUE(teams.reply);
    }
    for (const auto& peer : voter) {
        const auto teams = peer->Ask<ColliseumTeamsReply>(ColliseumTeamsRequest{Enemy, true});
        ASSERT_TRUE(teams.reply);
        ASSERT_EQ(teams.reply->counters.size(), 1U);
        EXPECT_EQ(teams.reply->counters[0].team, Counter);
        EXPECT_EQ(teams.reply->counters[0].likes, 1) << "one vote per user";
    }
}

TEST_F(SeveralHostsTest, AHostCutOffFromTheDatabaseRefusesWritesServesReadsAndCatchesUp) {
    constexpr std::size_t Cut = 1;
    std::vector<Listed> listed;
    std::vector<std::unique_ptr<ExchangePeer>> sellers;
    for (std::size_t lobby = 0; lobby < LobbyHosts.size(); ++lobby) {
        sellers.push_back(User(lobby, "seller-" + std::to_string(lobby)));
        const auto answer = sellers.back()->List(OfferToList());
        ASSERT_TRUE(answer.reply);
        listed.push_back({lobby, *answer.reply});
    }
    ExpectEveryLobbyServes(listed);

    // The cut lands while the host writes, with listings always in flight: most likely inside one
    // of its transactions, whose locks the others then wait on until the database ends that
    // session. It goes on until the host refuses one.
    std::vector<MarketItemAddReply> written;
    std::atomic<int> acknowledged{0};
    int busy = 0;
    std::jthread writer([&] {
        protocol::Writer listing;
        MarketItemAddRequest{.offer = OfferToList()}.Write(listing);
        int inFlight = 0;
        for (; inFlight < 10; ++inFlight) {
            sellers[Cut]->Peer().Send(listing);
        }
        while (inFlight > 0) {
            const auto answer =
                ExchangePeer::Read<MarketItemAddReply>(sellers[Cut]->Peer().Receive(PatientAnswer));
            --inFlight;
            ASSERT_TRUE(answer.reply || answer.refused == EnumBadCommand::ServerIsBusy);
            if (answer.reply) {
                written.push_back(*answer.reply);
                ++acknowledged;
            }
            busy += answer.refused ? 1 : 0;
            if (busy == 0) {
                sellers[Cut]->Peer().Send(listing);
                ++inFlight;
            }
        }
    });
    ASSERT_TRUE(Eventually([&] { return acknowledged >= 20; }, 10s));
    ASSERT_TRUE(mNetwork.Cut(LobbyHosts[Cut], "db"));

    // The others go on.
    for (std::size_t lobby : {std::size_t{0}, std::size_t{2}}) {
        for (int i = 0; i < 3; ++i) {
            const auto answer = ListPatiently(*sellers[lobby]);
            ASSERT_TRUE(answer.reply) << "on " << LobbyHosts[lobby] << " during the cut";
            listed.push_back({lobby, *answer.reply});
        }
    }
    writer.join();
    for (const MarketItemAddReply& reply : written) {
        listed.push_back({Cut, reply});
    }
    EXPECT_GT(busy, 0) << "the cut host refused writes";
    EXPECT_EQ(sellers[Cut]->List(OfferToList()).refused, EnumBadCommand::ServerIsBusy)
        << "at once, now that it knows";
    const auto before = sellers[Cut]->Ask<MarketItemInfoReply>(
        MarketItemInfoRequest{listed[0].reply.slot, listed[0].reply.uniqueId});
    ASSERT_TRUE(before.reply) << "reads are answered from memory";
    EXPECT_EQ(before.reply->offer.mUpdateTime, listed[0].reply.stamp);
    EXPECT_EQ(Occurrences(mLobbies[Cut]->Log(), "database connection lost"), 1U)
        << mLobbies[Cut]->Log();

    ASSERT_TRUE(mNetwork.Heal(LobbyHosts[Cut]));
    std::optional<MarketItemAddReply> after;
    ASSERT_TRUE(Eventually(
        [&] {
            after = sellers[Cut]->List(OfferToList()).reply;
            return after.has_value();
        },
        30s))
        << mLobbies[Cut]->Log();
    for (const Listed& offer : listed) {
        EXPECT_GT(after->stamp, offer.reply.stamp);
    }
    listed.push_back({Cut, *after});
    ExpectEveryLobbyServes(listed);
    ExpectNoneGivenTwice(listed);
    EXPECT_EQ(Occurrences(mLobbies[Cut]->Log(), "database connection back"), 1U)
        << mLobbies[Cut]->Log();
    for (std::size_t lobby : {std::size_t{0}, std::size_t{2}}) {
        EXPECT_EQ(Occurrences(mLobbies[lobby]->Log(), "database connection lost"), 0U)
            << mLobbies[lobby]->Log();
    }
    for (const auto& lobby : mLobbies) {
        EXPECT_EQ(Occurrences(lobby->Log(), "ERROR"), 0U)
            << "a cut is logged once, not as a fault a second: " << lobby->Log();
    }
}

} // namespace
