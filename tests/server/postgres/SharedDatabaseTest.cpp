// Several real korvana-lobbyd processes on one PostgreSQL database behave as one server: what one
// writes the others serve, and the exchange's rules hold across them.
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "TestDatabase.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemView.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

using namespace lobbytest;
using namespace protocol::messages;
using protocol::EnumBadCommand;

/// Where a listing put an offer.
struct ListedAddress {
    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;
    std::int32_t stamp = -1;
};

/// How long a process may take to follow another's commit; they follow within milliseconds.
constexpr auto FollowWithin = 3s;

// Runs real processes against one test database. A process is known by its index: mPorts[i] and
// mProcesses[i] belong together, and the log is lobbyd-i.log. Tests reach a process through User,
// which connects to that index's port.
class SharedDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        if (!mDatabase.Available()) {
            GTEST_SKIP() << "no PostgreSQL test cluster: ctest starts one (postgres_cluster_start)";
        }
    }

    /// Starts `count` processes on the database, each on its own port pair.
    void Start(int count, std::vector<std::string> extra = {}) {
        // Indexes and log names count from 0 on each call, so a test calls this once, with all the
        // processes it needs.
        for (int i = 0; i < count; ++i) {
            mPorts.push_back(FreeBasePort());
            std::vector<std::string> args{"--port",       std::to_string(mPorts.back()),
                                          "--db",         mDatabase.Location(),
                                          "--timeout-ms", "1000",
                                          "--rate-limit", "0"};
            // The test's own options follow the common ones on the command line.
            args.insert(args.end(), extra.begin(), extra.end());
            mProcesses.push_back(std::make_unique<Lobbyd>(
                args, mDir.path() / ("lobbyd-" + std::to_string(i) + ".log")));
            ASSERT_TRUE(mProcesses.back()->WaitListening(kStartTimeout))
                << mProcesses.back()->Log();
        }
    }

    /// Starts process `process` again after it ended, on its port pair.
    void Restart(int process) {
        const auto at = static_cast<std::size_t>(process);
        // The new process is started before the old Lobbyd object is replaced and destroyed, so
        // the old process must have ended already or its port would still be taken. The options
        // are fixed here and do not repeat what Start was given; a test that needs others after a
        // restart has to change them.
        mProcesses[at] = std::make_unique<Lobbyd>(
            std::vector<std::string>{"--port", std::to_string(mPorts[at]), "--db",
                                     mDatabase.Location(), "--rate-limit", "0",
                                     "--max-offers-per-seller", "100000"},
            mDir.path() / ("lobbyd-" + std::to_string(process) + ".log"));
        ASSERT_TRUE(mProcesses[at]->WaitListening(kStartTimeout)) << mProcesses[at]->Log();
    }

    // The same device name gives the same account on whichever process it logs in, which lets
    // tests act as one user in several places. A login that fails is reported, but the peer is
    // still returned.
    std::unique_ptr<ExchangePeer> User(int process, const std::string& device) {
        auto peer =
            std::make_unique<ExchangePeer>(mPorts[static_cast<std::size_t>(process)], device);
        EXPECT_TRUE(peer->Ready()) << device << " on process " << process;
        return peer;
    }

    // -2 means no reply; Follows then simply asks again.
    static std::int32_t CheckMarket(ExchangePeer& peer) {
        const auto reply = peer.Ask<CheckMarketReply>(CheckMarketRequest{}).reply;
        return reply ? reply->newestStamp : -2;
    }

    /// Whether `peer`'s process reports `stamp` as the exchange's newest within FollowWithin.
    static bool Follows(ExchangePeer& peer, std::int32_t stamp) {
        // The stamp must match exactly, so `stamp` has to be the newest listing and nobody may be
        // listing meanwhile: a process that had already gone past it would never match and the
        // wait would end in false. The process is asked at least once before the deadline counts.
        const auto deadline = std::chrono::steady_clock::now() + FollowWithin;
        while (CheckMarket(peer) != stamp) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(5ms); // asking another process again, not a fixed wait
        }
        return true;
    }

    // Members are destroyed in reverse order: the processes go before the database they are
    // connected to and before the directory that holds their logs.
    TempDir mDir;
    TestDatabase mDatabase{Backend::Postgres};
    std::vector<std::uint16_t> mPorts;
    std::vector<std::unique_ptr<Lobbyd>> mProcesses;
};

TEST_F(SharedDatabaseTest, WhatOneProcessWritesTheOthersServe) {
    Start(3);
    auto seller = User(0, "seller");
    auto buyer = User(1, "buyer");
    auto other = User(2, "other");
    const auto listed = seller->List(OfferToList("Castle of the north"));
    ASSERT_TRUE(listed.reply);
    // Each process follows the database on its own, so each one that is read below is waited for
    // separately.
    ASSERT_TRUE(Follows(*buyer, listed.reply->stamp));
    ASSERT_TRUE(Follows(*other, listed.reply->stamp));
    const auto first = buyer->Ask<MarketItemFirstReply>(MarketItemFirstRequest{}).reply;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->uniqueId, listed.reply->uniqueId);
    const auto viewed =
        other->Ask<MarketItemReply>(MarketItemRequest{listed.reply->slot, listed.reply->uniqueId});
    ASSERT_TRUE(viewed.reply);
    EXPECT_EQ(viewed.reply->offer.mInfo, "Castle of the north");

    // The seller deletes it through another process than the one that listed it.
    auto sameSeller = User(2, "seller");
    EXPECT_EQ(sameSeller->UserId(), seller->UserId()) << "one account on every process";
    ASSERT_TRUE(sameSeller
                    ->Ask<MarketItemSellerDeleteReply>(
                        MarketItemSellerDeleteRequest{listed.reply->slot, listed.reply->uniqueId})
                    .reply);
    // The sign to wait for is the answer of an empty exchange, slot -1, not a stamp, so this polls
    // by hand. A missing reply ends the loop too, and the assertion after it reports that.
    const auto deadline = std::chrono::steady_clock::now() + FollowWithin;
    std::optional<MarketItemFirstReply> gone;
    do {
        gone = buyer->Ask<MarketItemFirstReply>(MarketItemFirstRequest{}).reply;
    } while (gone && gone->slot >= 0 && std::chrono::steady_clock::now() < deadline);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->slot, -1) << "the buyer's process followed the deletion";
}

TEST_F(SharedDatabaseTest, ALoginTokenOfOneProcessWorksOnAnother) {
    Start(2);
    auto first = User(0, "device-a");
    ASSERT_TRUE(first->Login());
    // A bare peer sends just the login built here, with the user id, slot and token that process 0
    // gave out and no device name.
    TestPeer peer;
    ASSERT_TRUE(peer.Connect(mPorts[1]));
    const auto again = ReadLoginReply(
        peer.Ask(Login().As(first->UserId(), first->Login()->slot, first->Login()->token).Build()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->userId, first->UserId());
    peer.TakeAll();
    // The user id alone would not tell how the login was accepted; the log line shows that the
    // token did it.
    EXPECT_NE(mProcesses[1]->Log().find("by=token"), std::string::npos) << mProcesses[1]->Log();
}

TEST_F(SharedDatabaseTest, TheSellersCapHoldsAcrossProcesses) {
    Start(2, {"--max-offers-per-seller", "4"});
    auto onFirst = User(0, "seller");
    auto onSecond = User(1, "seller");
    int listed = 0;
    int refused = 0;
    // Offers alternate between the processes, three on each. With a cap of 4 the first four are
    // accepted and the last two refused. If each process counted only its own, both would stay at
    // 3 and all six would pass.
    for (int i = 0; i < 6; ++i) {
        const auto answer = (i % 2 == 0 ? onFirst : onSecond)->List(OfferToList("Offer"));
        listed += answer.reply ? 1 : 0;
        refused += answer.refused == EnumBadCommand::BadData ? 1 : 0;
    }
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(refused, 2);
}

/// One of the limits on new users, and the options that make it the one that binds.
struct NewUserLimitCase {
    const char* name;
    std::vector<std::string> options;
};

class NewUsersOnTwoProcesses : public SharedDatabaseTest,
                               public testing::WithParamInterface<NewUserLimitCase> {};

// Twenty new devices log in at once, ten on each process. Limits counted per process would let 5
// through on each, 10 in all; a shared count makes 5 and refuses 15.
TEST_P(NewUsersOnTwoProcesses, FirstLoginsAtOnceOnBothMakeNoMoreThanTheLimit) {
    constexpr int Limit = 5;
    Start(2, GetParam().options);
    // Every peer is on 127.0.0.1: one address, whichever limit binds.
    std::atomic<int> made{0};
    std::atomic<int> busy{0};
    std::vector<std::thread> devices;
    for (int d = 0; d < 4 * Limit; ++d) {
        // `d` is copied because the loop goes on while the thread runs; the shared counters are
        // atomic. A peer that cannot connect adds to neither counter, so the totals below would
        // come out short.
        devices.emplace_back([&, d] {
            TestPeer peer;
            if (!peer.Connect(mPorts[static_cast<std::size_t>(d % 2)])) {
                return;
            }
            const auto frame = peer.Ask(Login().Device("new-" + std::to_string(d)).Build());
            made += ReadLoginReply(frame) ? 1 : 0;
            busy += BadCommandCode(frame) == EnumBadCommand::ServerIsBusy ? 1 : 0;
        });
    }
    for (std::thread& device : devices) {
        device.join();
    }
    EXPECT_EQ(made, Limit) << "the limit counts what both processes made";
    EXPECT_EQ(busy, 4 * Limit - Limit) << "every other first login is refused as busy";
}

// Each case sets one limit to 5, which must equal Limit in the test, and the other to 1000, far
// above the twenty logins, so that only the first can refuse anyone.
INSTANTIATE_TEST_SUITE_P(Limits, NewUsersOnTwoProcesses,
                         testing::Values(NewUserLimitCase{"PerAddressPerHour",
                                                          {"--new-users-per-address-per-hour", "5",
                                                           "--new-users-per-minute", "1000"}},
                                         NewUserLimitCase{"PerMinute",
                                                          {"--new-users-per-address-per-hour",
                                                           "1000", "--new-users-per-minute", "5"}}),
                         [](const testing::TestParamInfo<NewUserLimitCase>& named) {
                             // Becomes part of the test's name, where GoogleTest takes only
                             // letters, digits and underscores.
                             return named.param.name;
                         });

TEST_F(SharedDatabaseTest, ListingsAtOnceOnTwoProcessesGetTheirOwnSlotsIdsAndStamps) {
    Start(2);
    std::vector<ListedAddress> addresses[4];
    std::vector<std::thread> sellers;
    for (int s = 0; s < 4; ++s) {
        sellers.emplace_back([&, s] {
            ExchangePeer seller(mPorts[static_cast<std::size_t>(s % 2)],
                                "seller-" + std::to_string(s));
            // The default cap per seller.
            for (int i = 0; i < 10 && seller.Ready(); ++i) {
                if (const auto answer = seller.List(OfferToList("Offer")); answer.reply) {
                    // Each thread fills its own element of `addresses`, so no lock is needed; the
                    // main thread reads them after the joins.
                    addresses[s].push_back(
                        {answer.reply->slot, answer.reply->uniqueId, answer.reply->stamp});
                }
            }
        });
    }
    for (std::thread& seller : sellers) {
        seller.join();
    }
    std::set<std::int32_t> slots;
    std::set<std::int32_t> ids;
    std::set<std::int32_t> stamps;
    std::size_t total = 0;
    for (const auto& listed : addresses) {
        EXPECT_EQ(listed.size(), 10U) << "every listing within the cap is acknowledged";
        for (const ListedAddress& at : listed) {
            slots.insert(at.slot);
            ids.insert(at.uniqueId);
            stamps.insert(at.stamp);
            ++total;
        }
    }
    EXPECT_EQ(slots.size(), total) << "no slot given twice";
    EXPECT_EQ(ids.size(), total) << "no unique id given twice";
    EXPECT_EQ(stamps.size(), total) << "no stamp given twice";
    // Slots count from 0, so 40 listings with distinct slots and a highest slot of 39 leave no
    // gap.
    EXPECT_EQ(*slots.rbegin(), static_cast<std::int32_t>(total) - 1) << "the smallest free slots";
}

TEST_F(SharedDatabaseTest, AKilledProcessLosesNoAcknowledgedListingAndTheOthersGoOn) {
    // The same three sellers list in each round, up to 45 offers apiece, so the cap is raised out
    // of the way.
    Start(2, {"--max-offers-per-seller", "100000"});
    std::vector<MarketItemAddReply> acknowledged;
    protocol::Writer listing;
    MarketItemAddRequest{.offer = OfferToList()}.Write(listing);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<ExchangePeer>> sellers;
        for (int p = 0; p < 3; ++p) {
            sellers.push_back(User(0, "seller-" + std::to_string(p)));
        }
        // Sends 45 listings without waiting for an answer, so that plenty of work is still queued
        // when the process is killed.
        for (int i = 0; i < 15; ++i) {
            for (const auto& seller : sellers) {
                seller->Peer().Send(listing);
            }
        }
        // The kill lands once the first answer is back, while the rest are being written.
        const auto collect = [&](const ReceivedFrame& frame) {
            const auto answer = ExchangePeer::Read<MarketItemAddReply>(frame);
            if (answer.reply && answer.reply->slot >= 0) {
                acknowledged.push_back(*answer.reply);
            }
        };
        if (const auto first = sellers[0]->Peer().Receive()) {
            collect(*first);
        }
        mProcesses[0]->Signal(SIGKILL);
        // A process ended by a signal is reported as 128 plus its number, here 128 + 9 = 137.
        // Waiting for it also makes sure that no further answer can be sent and that the port is
        // free for Restart.
        ASSERT_EQ(mProcesses[0]->WaitExit(), 128 + SIGKILL);
        for (const auto& seller : sellers) {
            // Answers sent before the kill may still be waiting on the connections. They are
            // acknowledgements like the first one, so they are collected and must hold as well.
            for (const ReceivedFrame& frame : seller->Peer().TakeAll()) {
                collect(frame);
            }
        }
        // Listing here right after the kill shows that the dead process left nothing behind that
        // blocks the other's writes.
        auto other = User(1, "seller-on-the-other");
        EXPECT_TRUE(other->List(OfferToList()).reply) << "the other process goes on";
        Restart(0);
    }
    ASSERT_GT(acknowledged.size(), 0U);
    for (int process : {0, 1}) {
        auto buyer = User(process, "buyer");
        // Nobody lists any more, so process 0's newest stamp is fixed and serves as the mark that
        // both must reach before the offers are looked up.
        ASSERT_TRUE(Follows(*buyer, CheckMarket(*User(0, "buyer"))));
        // Only acknowledged listings are checked. One whose answer never arrived may or may not
        // have been stored, and either outcome is allowed.
        for (const MarketItemAddReply& listed : acknowledged) {
            const auto info = buyer->Ask<MarketItemInfoReply>(
                MarketItemInfoRequest{listed.slot, listed.uniqueId});
            ASSERT_TRUE(info.reply);
            // The same slot and stamp as acknowledged, also on process 0, which has been killed
            // and started again three times by now.
            ASSERT_EQ(info.reply->slot, listed.slot) << "offer " << listed.uniqueId;
            ASSERT_EQ(info.reply->offer.mUpdateTime, listed.stamp);
        }
    }
}

} // namespace
