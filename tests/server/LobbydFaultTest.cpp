// The real korvana-lobbyd under faults: killed mid-write (logins, listings, translations), out of
// disk space, on
// a read-only file, stopped under load. `make soak` runs the long forms (KORVANA_SOAK set).
#include "ExchangePeer.h"
#include "Lobbyd.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/Translate.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace lobbytest;
using protocol::EnumBadCommand;

// Runs the server as a child process, talks to it through peers, breaks it with a signal, a file
// size limit or a file mode, and then starts it again to see what was kept. The replies a test has
// received are its record of what the server promised, and after a restart each of them must still
// be true. Requests without an answer promise nothing, so they are not counted. The process has
// ended before the database is checked for integrity or read as a file, so nothing is writing to
// it then. The soak switch only makes the rounds, bursts and load longer.
bool Soak() {
    return std::getenv("KORVANA_SOAK") != nullptr;
}

/// The `n`th of the lines players may translate: the shipped English lines with a text, in every
/// language in turn.
protocol::messages::ExistTranslateRequest TranslatableLine(int n) {
    // Built on the first call and kept for the whole process. The order is fixed by section and
    // entry, so the same `n` names the same line before and after a restart, which the translation
    // test relies on.
    static const std::vector<std::pair<int, int>> lines = [] {
        std::string error;
        const auto texts = server::ShippedTexts::Load(server::DefaultTextsDir(), error);
        std::vector<std::pair<int, int>> found;
        for (int section = 0; texts && section < server::TextSectionCount; ++section) {
            for (std::size_t entry = 0; entry < texts->EntryCount(section); ++entry) {
                if (!texts->English(section)[entry].empty()) {
                    found.emplace_back(section, static_cast<int>(entry));
                }
            }
        }
        return found;
    }();
    // The remainder picks the line and the quotient the language: with 1000 lines, n = 2005 gives
    // language 2 and the line at index 5.
    const auto [section, entry] = lines.at(static_cast<std::size_t>(n) % lines.size());
    return {static_cast<std::int32_t>(n / static_cast<int>(lines.size())), section, entry};
}

/// Limits the size of the files `pid` may write (bytes, or RLIM_INFINITY); false when refused.
bool LimitFileSize(int pid, rlim_t bytes) {
    // Only the soft limit changes. The hard limit stays unlimited, so the same call can lift the
    // restriction later while the server is still running.
    const rlimit limit{bytes, RLIM_INFINITY};
    return prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) == 0;
}

/// Options for bursts of first logins: every peer of a test is on this machine's one address.
std::vector<std::string> ManyNewUsers() {
    // The soak form of the login test makes 25 * 4 * 50 = 5000 first logins, the short one 3 * 4 *
    // 15 = 180; both stay far below these limits, so no login is refused for its rate.
    return {"--new-users-per-address-per-hour", "100000", "--new-users-per-minute", "100000"};
}

// Keeps the tests' bookkeeping in one form: login replies go through Collect into a vector, and
// ExpectAllFound plays that vector back against a later server.
class LobbydFaultTest : public LobbydFixture {
protected:
    /// A peer connected to the server, logged in as nobody yet.
    std::unique_ptr<TestPeer> Peer() {
        // A failed connection is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value; the caller gets a peer object either way.
        auto peer = std::make_unique<TestPeer>();
        EXPECT_TRUE(peer->Connect(mPort));
        return peer;
    }

    /// Each acknowledged user answers a login with its id, slot and token from a device it never
    /// used: only a stored user can.
    void ExpectAllFound(const std::vector<LoginReply>& acknowledged) {
        // One connection asks for all the users in turn. The ASSERTs below leave only this helper,
        // so a test goes on after a failure here, though it is marked failed.
        auto peer = Peer();
        for (const LoginReply& before : acknowledged) {
            SCOPED_TRACE(before.userId);
            const auto after = ReadLoginReply(peer->Ask(
                Login().Device("elsewhere").As(before.userId, before.slot, before.token).Build()));
            ASSERT_TRUE(after);
            ASSERT_EQ(after->userId, before.userId);
        }
    }

    /// Adds `frame` to `acknowledged` when it is a login reply.
    static void Collect(const std::optional<ReceivedFrame>& frame,
                        std::vector<LoginReply>& acknowledged) {
        if (auto reply = ReadLoginReply(frame)) {
            acknowledged.push_back(*reply);
        }
    }
    static void Collect(const std::vector<ReceivedFrame>& frames,
                        std::vector<LoginReply>& acknowledged) {
        // Frames of other kinds may be mixed in, such as the CheckMarket answers of the load test;
        // the overload for a single frame drops them.
        for (const ReceivedFrame& frame : frames) {
            Collect(frame, acknowledged);
        }
    }
};

TEST_F(LobbydFaultTest, AcknowledgedUsersSurviveKillsDuringBurstsOfFirstLogins) {
    const int rounds = Soak() ? 25 : 3;
    const int peerCount = 4;
    const int burst = Soak() ? 50 : 15;
    std::vector<LoginReply> acknowledged;
    std::vector<std::string> devices;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto lobbyd = Launch(ManyNewUsers());
        ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
        // Asks for the users of all earlier rounds, not just the last one, so a kill that damages
        // older data is noticed too. In the first round the list is empty.
        ExpectAllFound(acknowledged);

        std::vector<std::unique_ptr<TestPeer>> peers;
        for (int p = 0; p < peerCount; ++p) {
            peers.push_back(Peer());
        }
        // Nothing is read while sending, so requests pile up at the server and it still has work
        // to commit when the kill comes.
        for (int i = 0; i < burst; ++i) {
            for (int p = 0; p < peerCount; ++p) {
                // Round 2, peer 3 and i = 14 give "r2-p3-14". No name repeats, so each request is
                // a first login, and each name is recorded whether or not an answer comes.
                std::string device = "r";
                device.append(std::to_string(round)).append("-p").append(std::to_string(p));
                devices.push_back(device.append("-").append(std::to_string(i)));
                peers[p]->Send(Login().Device(devices.back()).Build());
            }
        }
        // The kill lands once the first answer is back, while the rest are being written.
        Collect(peers[0]->Receive(), acknowledged);
        // SIGKILL cannot be caught, so the server gets no chance to finish or flush anything.
        lobbyd->Signal(SIGKILL);
        // 128 + 9 = 137 shows that the kill ended the process and not an earlier crash or exit.
        // Waiting here also makes sure that nothing writes during the integrity check.
        ASSERT_EQ(lobbyd->WaitExit(), 128 + SIGKILL);
        // Answers still on their way were sent after their commit: they count too.
        for (const auto& peer : peers) {
            Collect(peer->TakeAll(), acknowledged);
        }
        ASSERT_EQ(IntegrityCheck(), "ok");
    }
    // The last kill has no following round to check it, so one more start does. It needs the
    // raised limits as well, because the loop below creates the users that were never stored.
    auto lobbyd = Launch(ManyNewUsers());
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    ExpectAllFound(acknowledged);
    // The users created while a kill landed are whole or absent, never damaged.
    auto peer = Peer();
    for (const std::string& device : devices) {
        // A device whose user was stored finds it and one whose user was lost gets a new one, so
        // both must end in a login reply.
        ASSERT_TRUE(ReadLoginReply(peer->Ask(Login().Device(device).Build()))) << device;
    }
}

TEST_F(LobbydFaultTest, AcknowledgedOffersSurviveKillsDuringBurstsOfListings) {
    using namespace protocol::messages;
    const int rounds = Soak() ? 25 : 3;
    const int sellerCount = 4;
    const int burst = Soak() ? 50 : 15;
    // The seller's id is kept beside the reply so that the stored offer's owner can be compared
    // with it later.
    struct Listed {
        std::int32_t seller;
        MarketItemAddReply reply;
    };
    std::vector<Listed> acknowledged;
    std::int32_t highestId = -1;
    // Looks up each acknowledged offer by slot and unique id as a separate user, then compares
    // owner and stamp, so another offer under the same id would not pass.
    const auto expectAllFound = [&] {
        ExchangePeer buyer(mPort, "buyer");
        ASSERT_TRUE(buyer.Ready());
        for (const Listed& listed : acknowledged) {
            SCOPED_TRACE(listed.reply.uniqueId);
            const auto info = buyer.Ask<MarketItemInfoReply>(
                MarketItemInfoRequest{listed.reply.slot, listed.reply.uniqueId});
            ASSERT_TRUE(info.reply);
            ASSERT_EQ(info.reply->slot, listed.reply.slot);
            ASSERT_EQ(info.reply->offer.mUserId, listed.seller);
            ASSERT_EQ(info.reply->offer.mUpdateTime, listed.reply.stamp);
        }
    };
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Sellers keep their names from round to round, so their offers add up: 25 * 50 = 1250 for
        // one seller in the soak form. The raised limit keeps them from being refused.
        auto lobbyd = Launch({"--max-offers-per-seller", "100000"});
        ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
        expectAllFound();

        std::vector<std::unique_ptr<ExchangePeer>> sellers;
        for (int p = 0; p < sellerCount; ++p) {
            sellers.push_back(std::make_unique<ExchangePeer>(mPort, "seller-" + std::to_string(p)));
            ASSERT_TRUE(sellers.back()->Ready());
        }
        // Written once and sent again and again by all sellers; each send must make an offer of
        // its own.
        protocol::Writer listing;
        MarketItemAddRequest{.offer = OfferToList()}.Write(listing);
        for (int i = 0; i < burst; ++i) {
            for (const auto& seller : sellers) {
                seller->Peer().Send(listing);
            }
        }
        // The kill lands once the first answer is back, while the rest are being written.
        const auto collect = [&](const ExchangePeer& seller, const ReceivedFrame& frame) {
            const auto answer = ExchangePeer::Read<MarketItemAddReply>(frame);
            // A reply with a negative slot is not counted as a listing, so it is not looked for
            // after the restart.
            if (answer.reply && answer.reply->slot >= 0) {
                acknowledged.push_back({seller.UserId(), *answer.reply});
                // Answers are collected seller by seller and not in the order of their ids, so the
                // last one seen need not be the highest.
                highestId = std::max(highestId, answer.reply->uniqueId);
            }
        };
        if (const auto first = sellers[0]->Peer().Receive()) {
            collect(*sellers[0], *first);
        }
        lobbyd->Signal(SIGKILL);
        ASSERT_EQ(lobbyd->WaitExit(), 128 + SIGKILL);
        for (const auto& seller : sellers) {
            for (const ReceivedFrame& frame : seller->Peer().TakeAll()) {
                collect(*seller, frame);
            }
        }
        ASSERT_EQ(IntegrityCheck(), "ok");
    }
    auto lobbyd = Launch({"--max-offers-per-seller", "100000"});
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    // With no acknowledged offers the search below would pass without checking anything.
    EXPECT_GT(acknowledged.size(), 0U);
    expectAllFound();
    ExchangePeer seller(mPort, "seller-0");
    // Lists once more after the last kill: if the highest acknowledged id was 40, this offer must
    // get at least 41.
    const auto next = seller.List(OfferToList());
    ASSERT_TRUE(next.reply);
    EXPECT_GT(next.reply->uniqueId, highestId) << "no unique id is given twice across kills";
}

TEST_F(LobbydFaultTest, AcknowledgedTranslationsSurviveKillsDuringBursts) {
    using namespace protocol::messages;
    const int rounds = Soak() ? 25 : 3;
    const int burst = Soak() ? 100 : 30;
    // The text follows from the entry number, so the expected translation can be computed again
    // and need not be stored.
    const auto text = [](int entry) { return "перевод " + std::to_string(entry); };
    // A count is enough: the acknowledged entries are exactly 0 to acknowledged - 1, as long as
    // each answer read is a success.
    int acknowledged = 0;
    const auto expectAllFound = [&] {
        ExchangePeer reader(mPort, "reader");
        ASSERT_TRUE(reader.Ready());
        for (int entry = 0; entry < acknowledged; ++entry) {
            const auto existing = reader.Ask<ExistTranslateReply>(TranslatableLine(entry));
            ASSERT_TRUE(existing.reply) << entry;
            ASSERT_EQ(existing.reply->text, text(entry));
        }
    };
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto lobbyd = Launch({"--translations-per-hour", "100000"});
        ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
        expectAllFound();
        // Entries from the first one not acknowledged on: a peer's requests are served in order,
        // so the acknowledged ones are the first of those sent.
        ExchangePeer translator(mPort, "translator");
        ASSERT_TRUE(translator.Ready());
        // With 30 sent and 12 answered, the next round starts at 12 and sends 12 to 41. Entries 12
        // to 29 may already be stored, but they are sent with the same text, so the expected
        // result does not change.
        int sent = acknowledged;
        for (int i = 0; i < burst; ++i, ++sent) {
            protocol::Writer writer;
            const ExistTranslateRequest line = TranslatableLine(sent);
            ASSERT_TRUE(
                (TranslateRequest{line.language, line.section, line.entry, text(sent)}.Write(
                    writer)));
            translator.Peer().Send(writer);
        }
        std::vector<ReceivedFrame> frames;
        // Waiting for one answer makes the kill land after at least one commit.
        if (auto first = translator.Peer().Receive()) {
            frames.push_back(*first);
        }
        lobbyd->Signal(SIGKILL);
        ASSERT_EQ(lobbyd->WaitExit(), 128 + SIGKILL);
        for (ReceivedFrame& frame : translator.Peer().TakeAll()) {
            frames.push_back(std::move(frame));
        }
        for (const ReceivedFrame& frame : frames) {
            // A refusal counted as an answer would shift the count away from the entries really
            // stored, so any other frame type stops the test.
            ASSERT_EQ(frame.type, static_cast<std::int16_t>(TranslateReply::Type));
            ++acknowledged;
        }
        ASSERT_EQ(IntegrityCheck(), "ok");
    }
    // The default limits are enough here, since this last server is only asked to read
    // translations back.
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    expectAllFound();
    EXPECT_GT(acknowledged, 0);
}

TEST_F(LobbydFaultTest, AFullDiskIsAnsweredWithInnerErrorAndLosesNothing) {
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    auto peer = Peer();
    std::vector<LoginReply> acknowledged;
    for (int i = 0; i < 5; ++i) {
        Collect(peer->Ask(Login().Device("before-" + std::to_string(i)).Build()), acknowledged);
    }
    // The later count of 6 only means something if all five logins before the fault worked.
    ASSERT_EQ(acknowledged.size(), 5U);

    // No file of the server may grow: the next commit cannot be written.
    ASSERT_TRUE(LimitFileSize(lobbyd->Pid(), 1));
    // Three tries on the same connection show that a failed commit neither ends the server nor
    // closes the peer, and that the error is reported anew for each request.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(BadCommandCode(peer->Ask(Login().Device("during-" + std::to_string(i)).Build())),
                  EnumBadCommand::InnerError);
    }
    ExpectAllFound(acknowledged); // what is stored is still served
    // A request that stores no user must get an answer of its own type, not the error of the
    // logins before it.
    const auto poll = peer->Ask(Empty(protocol::EnumRpc::CheckMarket));
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->type, static_cast<std::int16_t>(protocol::EnumRpc::CheckMarket));

    ASSERT_TRUE(LimitFileSize(lobbyd->Pid(), RLIM_INFINITY));
    // Uses the same connection and the same process, so recovery needs neither a reconnect nor a
    // restart.
    Collect(peer->Ask(Login().Device("after").Build()), acknowledged);
    ASSERT_EQ(acknowledged.size(), 6U) << "writes work again once there is room";
    lobbyd->Signal(SIGTERM);
    ASSERT_EQ(lobbyd->WaitExit(), 0);
    // Lines written while the disk was full are lost, but logging goes on once there is room.
    EXPECT_NE(lobbyd->Log().find("INFO stopped"), std::string::npos) << lobbyd->Log();
    ASSERT_EQ(IntegrityCheck(), "ok");

    // The new process starts before the old handle is released, which works because the old one
    // has already been waited for.
    lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    ExpectAllFound(acknowledged);
}

TEST_F(LobbydFaultTest, AReadOnlyDatabaseIsRefusedAtStartAndLeftAsItWas) {
    std::vector<LoginReply> acknowledged;
    {
        auto lobbyd = Launch();
        ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
        Collect(Peer()->Ask(Login().Build()), acknowledged);
        // A clean stop ends all writing, so the bytes read next are a fixed picture to compare
        // with.
        lobbyd->Signal(SIGTERM);
        ASSERT_EQ(lobbyd->WaitExit(), 0);
    }
    ASSERT_EQ(acknowledged.size(), 1U);
    std::ifstream original(mDatabase, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(original)), {});

    // Root writes whatever the mode says: it runs the server as nobody instead.
    std::vector<std::string> launcher;
    if (geteuid() == 0) {
        if (access("/usr/bin/setpriv", X_OK) != 0) {
            GTEST_SKIP() << "running as root without setpriv to drop to another user";
        }
        launcher = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        // The unprivileged user must be able to enter the directory to reach the database; 0755
        // allows that but still gives it no right to create files there.
        ASSERT_EQ(chmod(mDir.path().c_str(), 0755), 0);
    }
    ASSERT_EQ(chmod(mDatabase.c_str(), 0444), 0);
    {
        auto lobbyd = Launch({}, launcher);
        // No signal is sent: the server must give up by itself with status 1.
        EXPECT_EQ(lobbyd->WaitExit(), 1);
        EXPECT_NE(lobbyd->Log().find("readonly database"), std::string::npos) << lobbyd->Log();
    }
    std::ifstream after(mDatabase, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), before);

    // Gives the owner write access back, so the same file can show that it still holds the user.
    ASSERT_EQ(chmod(mDatabase.c_str(), 0600), 0);
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    ExpectAllFound(acknowledged);
}

TEST_F(LobbydFaultTest, SigtermUnderLoadAnswersWhatArrivedAndExitsWithinASecond) {
    const int peerCount = Soak() ? 32 : 8;
    const auto loadFor = Soak() ? 3000ms : 300ms;
    auto lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    std::vector<std::unique_ptr<TestPeer>> peers;
    for (int p = 0; p < peerCount; ++p) {
        peers.push_back(Peer());
        ASSERT_TRUE(
            ReadLoginReply(peers.back()->Ask(Login().Device("peer-" + std::to_string(p)).Build())));
    }
    std::vector<LoginReply> acknowledged;
    int sent = 0;
    const auto loadUntil = std::chrono::steady_clock::now() + loadFor;
    // Sends without waiting for answers and takes only what has already come back. With 8 peers
    // each pass adds 16 requests, so work is still arriving when the signal is sent.
    while (std::chrono::steady_clock::now() < loadUntil) {
        for (const auto& peer : peers) {
            peer->Send(Login().Device("load-" + std::to_string(sent++)).Build());
            peer->Send(Empty(protocol::EnumRpc::CheckMarket));
            Collect(peer->TakeAll(), acknowledged);
        }
    }
    const auto signalled = std::chrono::steady_clock::now();
    lobbyd->Signal(SIGTERM);
    // The wait allows 2 seconds while the next check demands less than 1, so a slow stop is told
    // apart from one that hangs.
    ASSERT_EQ(lobbyd->WaitExit(2000ms), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 1000ms);
    for (const auto& peer : peers) {
        // Answers sent just before the exit can still be on their way to the peers and count as
        // promises too.
        Collect(peer->TakeAll(), acknowledged);
        EXPECT_TRUE(peer->WaitForDisconnect(2s)) << "every peer is told the server is going";
    }
    EXPECT_NE(lobbyd->Log().find("INFO stopped"), std::string::npos);
    EXPECT_GT(acknowledged.size(), 0U);
    ASSERT_EQ(IntegrityCheck(), "ok");

    // Only a new process shows that the answers given during the stop were backed by stored users.
    lobbyd = Launch();
    ASSERT_TRUE(lobbyd->WaitListening(kStartTimeout));
    ExpectAllFound(acknowledged);
}

} // namespace
