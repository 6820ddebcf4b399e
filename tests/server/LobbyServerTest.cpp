// The server core over real ENet on loopback, on its own thread.
#include "ExchangePeer.h"
#include "InjectedFault.h"
#include "LobbyTestSupport.h"
#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemView.h"
#include "protocol/messages/TeamsLike.h"
#include "protocol/messages/Translate.h"
#include "server/Secrets.h"
#include "server/SqliteStores.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace lobbytest;
using protocol::EnumBadCommand;
using protocol::EnumRpc;

// Exactly 32 digits in lower case; a capital "A" fails.
bool IsHex32(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// A frame with a raw header and payload, for inputs the writer refuses to build.
Bytes RawFrame(std::uint16_t length, EnumRpc type, const Bytes& payload) {
    // The length is written as given and not compared with the payload, so a test can claim 8
    // bytes and send 2. Both numbers go low byte first: a length of 0x0102 becomes 02 01.
    const auto typeBits = static_cast<std::uint16_t>(type);
    Bytes frame(protocol::FrameHeaderSize + payload.size());
    frame[0] = static_cast<std::uint8_t>(length & 0xFF);
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = static_cast<std::uint8_t>(typeBits & 0xFF);
    frame[3] = static_cast<std::uint8_t>(typeBits >> 8);
    std::copy(payload.begin(), payload.end(), frame.begin() + protocol::FrameHeaderSize);
    return frame;
}

class LobbyServerTest : public testing::Test {
protected:
    /// Starts the server with `adjust` applied to the test settings.
    void Start(const std::function<void(server::ServerConfig&)>& adjust = {}) {
        // Tests that prepare the database before the start, or put a fault into it, use this same
        // path.
        server::ServerConfig config = TestConfig(mDir.path() / "lobby.sqlite");
        if (adjust) {
            adjust(config);
        }
        mServer = std::make_unique<InProcessServer>(config);
    }

    /// A new peer connected to the base port (or the second one).
    std::unique_ptr<TestPeer> Peer(int portOffset = 0) {
        // A failed connection is recorded without ending the test, and the peer is returned all
        // the same. Tests that expect a failure make a TestPeer of their own.
        auto peer = std::make_unique<TestPeer>();
        EXPECT_TRUE(peer->Connect(static_cast<std::uint16_t>(mServer->BasePort() + portOffset)));
        return peer;
    }

    std::optional<LoginReply> LogIn(TestPeer& peer, const Login& login) {
        return ReadLoginReply(peer.Ask(login.Build()));
    }

    // Declared before the server so that it is destroyed after it: the database's directory must
    // outlast the server that has it open.
    TempDir mDir;
    std::unique_ptr<InProcessServer> mServer;
};

TEST_F(LobbyServerTest, LoginReplyHasItsNineFieldsOnBothPorts) {
    Start();
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto peer = Peer(port);
        const auto reply = LogIn(*peer, Login().Device("device-" + std::to_string(port)));
        ASSERT_TRUE(reply);
        EXPECT_GE(reply->userId, 0);
        // The slot tells which port the user logged in on: 0 for the base port, 1 for the second.
        EXPECT_EQ(reply->slot, port);
        EXPECT_TRUE(IsHex32(reply->sessionHash)) << reply->sessionHash;
        EXPECT_EQ(reply->unusedNumber1, 0);
        EXPECT_EQ(reply->unusedNumber2, 0);
        EXPECT_EQ(reply->unusedText, "");
        // -1 stands for an exchange without offers, as in this new database.
        EXPECT_EQ(reply->newestExchangeStamp, -1);
        EXPECT_EQ(reply->serverVersion, protocol::Version);
        EXPECT_TRUE(IsHex32(*reply->token)) << *reply->token;
        EXPECT_NE(reply->token, reply->sessionHash);
    }
}

TEST_F(LobbyServerTest, RefusedLoginsLeaveThePeerLoggedOut) {
    // With the minimum at the current version, a client one version behind is just too old.
    Start([](server::ServerConfig& c) { c.minClientVersion = protocol::Version; });
    struct Case {
        const char* name;
        Login login;
        EnumBadCommand expected;
    };
    // Each login is wrong in one respect only. The first proof has another salt and the right
    // device, the second the right salt and another device, so neither half alone is enough.
    const Case cases[] = {
        {"WrongProof", Login().Proof(server::DeviceProof("x", "device-a")),
         EnumBadCommand::BadData},
        {"ProofOfAnotherDevice",
         Login().Proof(server::DeviceProof(server::ServerConfig().deviceProofSalt, "device-b")),
         EnumBadCommand::BadData},
        {"EmptyDeviceId", Login().Device(""), EnumBadCommand::BadData},
        {"OldVersion", Login().Version(protocol::Version - 1), EnumBadCommand::BadVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = Peer();
        EXPECT_EQ(BadCommandCode(peer->Ask(c.login.Build())), c.expected);
        // CheckMarket is served only after a login, which makes its refusal the sign that the peer
        // is still logged out.
        EXPECT_EQ(BadCommandCode(peer->Ask(Empty(EnumRpc::CheckMarket))), EnumBadCommand::BadData)
            << "a refused login must not log the peer in";
    }
}

TEST_F(LobbyServerTest, ReportsTheConfiguredProtocolVersion) {
    Start([](server::ServerConfig& c) { c.protocolVersion = protocol::NextCriticalVersion; });
    auto peer = Peer();
    EXPECT_EQ(LogIn(*peer, Login())->serverVersion, protocol::NextCriticalVersion);
}

TEST_F(LobbyServerTest, TokenLoginIsThatUserAndAnyOtherLoginIsTheDevicesUser) {
    Start();
    auto peer = Peer();
    // Both logins go over one connection: a logged-in peer can log in again and get another user.
    const auto alice = LogIn(*peer, Login().Device("device-alice"));
    const auto bob = LogIn(*peer, Login().Device("device-bob"));
    ASSERT_TRUE(alice && bob);
    ASSERT_NE(alice->userId, bob->userId);

    struct Case {
        const char* name;
        Login login;
        std::int32_t expectedUser; // -1: a user neither Alice nor Bob
    };
    // The id, the slot and the token must all fit together. Bob's real token with Alice's id
    // fails, and so does Alice's token with a slot that is not hers. The login then falls back to
    // the user of the device, and a device not seen before gets a new one.
    const Case cases[] = {
        {"TokenFromANewDevice",
         Login().Device("device-new").As(alice->userId, alice->slot, alice->token), alice->userId},
        {"SameDeviceAgainWithoutToken", Login().Device("device-alice"), alice->userId},
        {"WrongTokenGivesTheDevicesUser",
         Login().Device("device-bob").As(alice->userId, alice->slot, bob->token), bob->userId},
        {"WrongSlotGivesTheDevicesUser",
         Login().Device("device-bob").As(alice->userId, alice->slot + 7, alice->token),
         bob->userId},
        {"UnknownIdOnAnUnknownDeviceIsANewUser",
         Login().Device("device-carol").As(9999, 0, alice->token), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case, so that no earlier login can influence the reply.
        auto other = Peer();
        const auto reply = LogIn(*other, c.login);
        ASSERT_TRUE(reply);
        if (c.expectedUser >= 0) {
            EXPECT_EQ(reply->userId, c.expectedUser);
        } else {
            EXPECT_NE(reply->userId, alice->userId);
            EXPECT_NE(reply->userId, bob->userId);
        }
    }
    // The stored token stays the user's: the same token answers every login of that user.
    EXPECT_EQ(LogIn(*peer, Login().Device("device-alice"))->token, alice->token);
}

TEST_F(LobbyServerTest, OnlyTheLoginIsServedBeforeLoginAndUnknownTypesAreRefused) {
    // The two requests before the login count as bad frames. If the five unknown types after it
    // counted too, the sum of 7 would pass the limit of 3 and end the connection.
    Start([](server::ServerConfig& c) { c.maxBadFrames = 3; });
    auto peer = Peer();
    EXPECT_EQ(BadCommandCode(peer->Ask(Empty(EnumRpc::CheckMarket))), EnumBadCommand::BadData);
    EXPECT_EQ(BadCommandCode(peer->Ask(Empty(EnumRpc::MarketItemFirst))), EnumBadCommand::BadData);
    ASSERT_TRUE(LogIn(*peer, Login()));

    protocol::Writer unknown;
    unknown.Start(std::int16_t{999});
    unknown.Finish();
    // After login, types this server does not know yet are refused but never count as garbage: a
    // newer app sends them in good faith.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(BadCommandCode(peer->Ask(unknown)), EnumBadCommand::BadData);
    }
    // A proper answer shows that the peer is still connected and logged in; -1 means that nothing
    // is listed.
    const auto answer = peer->Ask(Empty(EnumRpc::CheckMarket));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, static_cast<std::int16_t>(EnumRpc::CheckMarket));
    EXPECT_EQ(answer->Reader().ReadInt32(), -1);
}

TEST_F(LobbyServerTest, AnswersTheRecordedExchangeTime) {
    {
        // Lists the offer before the server exists and closes the stores at the end of the block,
        // so the server can know the stamp only from the file.
        std::string error;
        auto stores = server::SqliteStores::Open((mDir.path() / "lobby.sqlite").string(), 0, error);
        ASSERT_TRUE(stores) << error;
        ASSERT_TRUE(stores->Exchange().List(protocol::messages::MarketOffer{}, 536870912));
    }
    Start();
    auto peer = Peer();
    EXPECT_EQ(LogIn(*peer, Login())->newestExchangeStamp, 536870912);
    EXPECT_EQ(peer->Ask(Empty(EnumRpc::CheckMarket))->Reader().ReadInt32(), 536870912);
}

TEST_F(LobbyServerTest, MalformedInputGetsBadDataAndTheServerGoesOn) {
    Start();
    // Version 3197, then a string length of 32768 and that many bytes.
    const Bytes head{0x7D, 0x0C, 0x00, 0x00, 0x00, 0x80};
    // The string is there in full, and the payload of 6 + 32768 = 32774 bytes still fits the
    // header's 16-bit length. The frame is thus complete, and what is refused is the size of the
    // string.
    Bytes oversized(head.size() + 32768, 'x');
    std::copy(head.begin(), head.end(), oversized.begin());
    struct Case {
        const char* name;
        Bytes packet;
    };
    // In the first case the header agrees with its 2 bytes, but the version needs 4. In
    // LengthPastThePacket the header claims 8 bytes where 2 follow. HeaderCut has 3 of the
    // header's 4 bytes.
    const Case cases[] = {
        {"TruncatedField", RawFrame(2, EnumRpc::GetUserInfo, {0x75, 0x0C})},
        {"LoginWithoutUserId",
         [] {
             // Built by hand to stop after the proof. Finish closes the frame there, so the header
             // is right and only the fields after the proof are lacking.
             protocol::Writer w;
             w.Start(EnumRpc::GetUserInfo);
             w.WriteInt32(protocol::Version);
             w.WriteString("device-a");
             w.WriteString(server::DeviceProof(server::ServerConfig().deviceProofSalt, "device-a"));
             w.Finish();
             const auto m = w.Message();
             return Bytes(m.begin(), m.end());
         }()},
        {"LengthPastThePacket", RawFrame(8, EnumRpc::GetUserInfo, {0x75, 0x0C})},
        {"HeaderCut", {0x00, 0x00, 0x72}},
        {"StringOf32768Bytes",
         RawFrame(static_cast<std::uint16_t>(oversized.size()), EnumRpc::GetUserInfo, oversized)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = Peer();
        // Each case has its own peer, so one bad frame is all that counts against it before it
        // logs in.
        peer->SendRaw(c.packet);
        EXPECT_EQ(BadCommandCode(peer->Receive()), EnumBadCommand::BadData);
        EXPECT_TRUE(LogIn(*peer, Login())) << "one bad frame must not end the connection";
    }
}

TEST_F(LobbyServerTest, EveryRequestWithBytesAfterItsLastFieldIsMalformedAndDoesNothing) {
    // The 16 malformed requests below share one connection. The limit of bad frames is raised well
    // above that, and the budget is off so that a refusal can't be ServerIsBusy.
    Start([](server::ServerConfig& c) {
        c.maxBadFrames = 100;
        c.rateLimit = 0;
    });
    auto stranger = Peer();
    stranger->SendRaw(WithByteAfter(Login().Build()));
    EXPECT_EQ(BadCommandCode(stranger->Receive()), EnumBadCommand::BadData) << "the login too";

    ExchangePeer user(mServer->BasePort(), "device-a");
    ASSERT_TRUE(user.Ready());
    // Checks that the request itself could be written, so that the extra byte is what makes it
    // malformed.
    const auto written = [](const auto& message) {
        protocol::Writer writer;
        EXPECT_TRUE(message.Write(writer));
        return writer;
    };
    using namespace protocol::messages;
    struct Case {
        const char* name;
        protocol::Writer request;
    };
    // Apart from the added byte these are ordinary requests. TeamsLike gets no answer when it is
    // accepted, but a malformed one is refused like the others.
    const Case cases[] = {
        {"CheckMarket", written(CheckMarketRequest{})},
        {"MarketItemFirst", written(MarketItemFirstRequest{})},
        {"MarketItemNext", written(MarketItemNextRequest{0, 0})},
        {"MarketItemInfo", written(MarketItemInfoRequest{0, 0})},
        {"MarketItem", written(MarketItemRequest{0, 0})},
        {"MarketItemEdit", written(MarketItemEditRequest{0, 0})},
        {"MarketItemSeller", written(MarketItemSellerRequest{-1})},
        {"MarketItemSellerUp", written(MarketItemSellerUpRequest{0, 0})},
        {"MarketItemSellerDelete", written(MarketItemSellerDeleteRequest{0, 0})},
        {"MarketItemAdd", written(MarketItemAddRequest{.offer = OfferToList()})},
        {"ColliseumTeams", written(ColliseumTeamsRequest{31, true})},
        {"TeamsLike", written(TeamsLike{31, 992, false, true})},
        {"Fix", written(FixRequest{15, -1, 10, "wrong"})},
        {"AcademyItemFix", written(AcademyItemFixRequest{})},
        {"Translate", written(TranslateRequest{30, 0, 0, "text"})},
        {"ExistTranslate", written(ExistTranslateRequest{30, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.Peer().SendRaw(WithByteAfter(c.request));
        EXPECT_EQ(BadCommandCode(user.Peer().Receive()), EnumBadCommand::BadData);
    }
    // The server works on its own thread, so it is stopped before the test reads its stores.
    mServer->Stop();
    EXPECT_NE(mServer->Log().find("bytes after the last field"), std::string::npos);
    server::Stores& stores = mServer->Stores();
    // The list above holds a listing, a report, a correction and a translation. Empty stores show
    // that each was refused before it wrote anything.
    EXPECT_EQ(stores.Exchange().Newest(), nullptr);
    const auto reports = stores.Reports().Reports();
    const auto corrections = stores.Reports().Corrections();
    const auto translations = stores.Translations().List(std::nullopt);
    ASSERT_TRUE(reports && corrections && translations);
    EXPECT_TRUE(reports->empty() && corrections->empty() && translations->empty());
}

TEST_F(LobbyServerTest, APeerThatKeepsSendingGarbageIsDisconnected) {
    Start([](server::ServerConfig& c) { c.maxBadFrames = 3; });
    auto garbage = Peer();
    auto bystander = Peer();
    // Three bytes are less than a header, so each packet is one malformed frame and the third
    // reaches the limit.
    for (int i = 0; i < 3; ++i) {
        garbage->SendRaw({0xFF, 0xFF, 0xFF});
    }
    EXPECT_TRUE(garbage->WaitForDisconnect(std::chrono::seconds(2)));
    EXPECT_TRUE(LogIn(*bystander, Login()));
    EXPECT_NE(mServer->Log().find("3 malformed frames"), std::string::npos);
}

TEST_F(LobbyServerTest, RequestsBeforeLoginCountAsGarbage) {
    Start([](server::ServerConfig& c) { c.maxBadFrames = 3; });
    // The same unknown type that is forgiven after a login counts as garbage before it.
    const protocol::Writer unknown = [] {
        protocol::Writer w;
        w.Start(std::int16_t{999});
        w.Finish();
        return w;
    }();
    const protocol::Writer check = Empty(EnumRpc::CheckMarket);
    auto peer = Peer();
    // The known type counts as well when it comes too early, which makes three. The third request
    // still gets its refusal before the connection ends.
    for (const protocol::Writer* request : {&unknown, &unknown, &check}) {
        EXPECT_EQ(BadCommandCode(peer->Ask(*request)), EnumBadCommand::BadData);
    }
    EXPECT_TRUE(peer->WaitForDisconnect(std::chrono::seconds(2)));
    EXPECT_NE(mServer->Log().find("type 999 before login"), std::string::npos);
}

TEST_F(LobbyServerTest, OnlyReliablePacketsOnChannelZeroAreServed) {
    Start([](server::ServerConfig& c) { c.maxBadFrames = 3; });
    auto peer = Peer();
    ASSERT_TRUE(LogIn(*peer, Login()));
    // A valid CheckMarket frame: a length of 0, then the type, low byte first. Only the way it is
    // sent differs between the cases.
    const Bytes check{0x00, 0x00, 0x72, 0x00};
    struct Case {
        const char* name;
        std::uint32_t flags;
        std::uint8_t channel;
    };
    const Case cases[] = {
        {"UnreliableOnZero", 0, 0},
        {"UnsequencedOnZero", ENET_PACKET_FLAG_UNSEQUENCED, 0},
        {"ReliableOnOne", ENET_PACKET_FLAG_RELIABLE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Such a packet gets silence and not a BadCommand, but it is counted: the three cases
        // together reach maxBadFrames.
        peer->SendRaw(check, c.flags, c.channel);
        EXPECT_FALSE(peer->Receive(std::chrono::milliseconds(200))) << "not answered";
    }
    EXPECT_TRUE(peer->WaitForDisconnect(std::chrono::seconds(2))) << "three of them are garbage";
    EXPECT_NE(mServer->Log().find("packet not reliable on channel 0"), std::string::npos);
}

TEST_F(LobbyServerTest, AFloodGetsOneServerIsBusyASecondWhileOthersAreServed) {
    Start([](server::ServerConfig& c) {
        c.rateLimit = 1; // next to nothing refills during the test
        c.rateBurst = 5;
    });
    auto flooder = Peer();
    auto bystander = Peer();
    ASSERT_TRUE(LogIn(*flooder, Login().Device("flooder")));
    const protocol::Writer check = Empty(EnumRpc::CheckMarket);
    // The login has used one of the burst's 5 requests, so 4 of these 30 are answered, or 5 if a
    // second's refill arrives in time.
    for (int i = 0; i < 30; ++i) {
        flooder->Send(check);
    }
    int answered = 0;
    int busy = 0;
    // Ends after half a second without a frame, when the server has nothing more to send.
    while (const auto frame = flooder->Receive(std::chrono::milliseconds(500))) {
        if (frame->type == static_cast<std::int16_t>(EnumRpc::CheckMarket)) {
            ++answered;
        } else if (BadCommandCode(frame) == EnumBadCommand::ServerIsBusy) {
            ++busy;
        }
    }
    EXPECT_GE(answered, 4);
    EXPECT_LE(answered, 5);
    EXPECT_EQ(busy, 1) << "one ServerIsBusy in the flood's first second, the rest unanswered";
    EXPECT_TRUE(LogIn(*bystander, Login().Device("bystander")));
    mServer->Stop();
    const std::string log = mServer->Log();
    EXPECT_EQ(log.find("over budget"), log.rfind("over budget")) << "one line a minute\n" << log;
}

TEST_F(LobbyServerTest, APeerThatStaysOverBudgetIsDisconnected) {
    Start([](server::ServerConfig& c) {
        // The login takes one of the two requests, so the flood is over budget almost from its
        // start.
        c.rateLimit = 1;
        c.rateBurst = 2;
        c.maxBusySeconds = 1;
    });
    auto flooder = Peer();
    ASSERT_TRUE(LogIn(*flooder, Login().Device("flooder")));
    // The peer has to be over budget for 1 second; the rest of the 2.5 seconds is slack for a slow
    // machine.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    bool disconnected = false;
    while (!disconnected && std::chrono::steady_clock::now() < until) {
        flooder->Send(Empty(EnumRpc::CheckMarket));
        // Waiting up to 20 ms also paces the loop at about 50 requests a second, far above the
        // refill of one, so the peer gets no pause in which to recover.
        disconnected = flooder->WaitForDisconnect(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(disconnected);
    auto bystander = Peer();
    EXPECT_TRUE(LogIn(*bystander, Login().Device("bystander")));
    EXPECT_NE(mServer->Log().find("over its request budget for 1 s"), std::string::npos);
}

TEST_F(LobbyServerTest, APeerThatReadsNoRepliesHasABoundedQueue) {
    Start([](server::ServerConfig& c) {
        // Without a request budget, the bound of 20 unsent replies is what stops the answers.
        c.rateLimit = 0;
        c.maxUnsentReplies = 20;
        c.timeoutMs = 5000; // the silent peer must outlive the test
    });
    auto peer = Peer();
    ASSERT_TRUE(LogIn(*peer, Login()));
    // 200 requests in one packet, sent without reading, so nothing is acknowledged: the server
    // takes them all in one turn, before an acknowledgement could let it answer more.
    const Bytes check{0x00, 0x00, 0x72, 0x00};
    Bytes checks;
    for (int i = 0; i < 200; ++i) {
        checks.insert(checks.end(), check.begin(), check.end());
    }
    peer->SendRaw(checks);
    // Nothing may be received before this line: reading would acknowledge replies and make room in
    // the queue while the server is still answering.
    ASSERT_TRUE(mServer->WaitForLog("over budget")) << "the server found the queue full";
    int answered = 0;
    while (peer->Receive(std::chrono::milliseconds(300))) {
        ++answered;
    }
    // Of the 200 requests no more than 20 are answered, as many as the queue holds. The rest are
    // dropped and not served later.
    EXPECT_GE(answered, 1);
    EXPECT_LE(answered, 20);
    const auto answer = peer->Ask(Empty(EnumRpc::CheckMarket));
    ASSERT_TRUE(answer) << "served again once it read its replies";
    EXPECT_EQ(answer->type, static_cast<std::int16_t>(EnumRpc::CheckMarket));
}

TEST_F(LobbyServerTest, OneAddressHoldsALimitedNumberOfConnections) {
    Start([](server::ServerConfig& c) {
        c.maxPeersPerAddress = 2;
        c.timeoutMs = 5000; // the first two stay while they wait quietly
    });
    auto first = Peer();
    auto second = Peer();
    // Made directly and not with Peer(), which would record the expected refusal as a failure.
    TestPeer third;
    EXPECT_FALSE(third.Connect(mServer->BasePort())) << "a third from 127.0.0.1 is not answered";
    // The address already holds its two connections on the base port, yet the second port takes
    // another, as it counts its own.
    auto otherPort = Peer(1);
    EXPECT_TRUE(LogIn(*otherPort, Login())) << "the limit holds per port";
}

TEST_F(LobbyServerTest, APacketOverTheCapIsRefusedOpenly) {
    Start();
    // The test's own host must be allowed to send it.
    TestPeer peer({.timeoutMs = 1000, .maxPacketBytes = 1024 * 1024});
    ASSERT_TRUE(peer.Connect(mServer->BasePort()));
    ASSERT_TRUE(LogIn(peer, Login()));
    // One byte over the default cap is enough. This packet ends the connection by itself, after a
    // BadCommand that tells the client why.
    peer.SendRaw(Bytes(transport::TransportSettings().maxPacketBytes + 1, 0));
    EXPECT_EQ(BadCommandCode(peer.Receive()), EnumBadCommand::BadData);
    EXPECT_TRUE(peer.WaitForDisconnect(std::chrono::seconds(2)));
    EXPECT_NE(mServer->Log().find("over the cap"), std::string::npos) << mServer->Log();
}

TEST_F(LobbyServerTest, ABatchOverTheBudgetIsAnsweredOnceAndDropped) {
    Start([](server::ServerConfig& c) {
        // The login takes one of the three requests. Two of the batch are then answered, the next
        // gets the one ServerIsBusy, and the other 97 are dropped in silence.
        c.rateLimit = 1;
        c.rateBurst = 3;
    });
    auto peer = Peer();
    ASSERT_TRUE(LogIn(*peer, Login()));
    Bytes batch;
    for (int i = 0; i < 100; ++i) {
        batch.insert(batch.end(), {0x00, 0x00, 0x72, 0x00});
    }
    // A single packet of 400 bytes arrives at once, so a refill of one request a second has no
    // time to change the count.
    peer->SendRaw(batch);
    std::vector<std::int16_t> types;
    while (const auto frame = peer->Receive(std::chrono::milliseconds(300))) {
        types.push_back(frame->type);
    }
    const auto checkMarket = static_cast<std::int16_t>(EnumRpc::CheckMarket);
    const auto badCommand = static_cast<std::int16_t>(EnumRpc::BadCommand);
    EXPECT_EQ(types, (std::vector<std::int16_t>{checkMarket, checkMarket, badCommand}));
}

TEST_F(LobbyServerTest, RequestsOfATurnWhoseCommitFailedAreServedAgainEachWithItsOwnAnswer) {
    using namespace protocol::messages;
    Start();
    // A report takes the whole transaction of its turn down with it, as an I/O error can.
    const InjectedFault fault(mDir.path() / "lobby.sqlite", "INSERT", "reports", "ROLLBACK");
    ExchangePeer seller(mServer->BasePort(), "seller");
    ASSERT_TRUE(seller.Ready());
    Bytes packet;
    // Joins the messages into one packet, so that the server takes all four in the same turn and
    // the report's rollback hits the listing before it.
    const auto append = [&](const auto& message) {
        protocol::Writer writer;
        message.Write(writer);
        const auto bytes = writer.Message();
        packet.insert(packet.end(), bytes.begin(), bytes.end());
    };
    append(CheckMarketRequest{});
    append(MarketItemAddRequest{.offer = OfferToList()});
    append(FixRequest{15, -1, 10, "wrong"});
    append(MarketItemFirstRequest{});
    seller.Peer().SendRaw(packet);

    // The first request had its answer before the turn wrote anything, so it is not among the
    // three served again and no second reply to it may turn up here.
    const auto poll = ExchangePeer::Read<CheckMarketReply>(seller.Peer().Receive());
    ASSERT_TRUE(poll.reply);
    EXPECT_EQ(poll.reply->newestStamp, -1) << "answered before anything was written";
    const auto listed = ExchangePeer::Read<MarketItemAddReply>(seller.Peer().Receive());
    ASSERT_TRUE(listed.reply) << "the listing, served again alone, is committed";
    // Served alone, the report fails again. This time it takes nothing else down, and the refusal
    // keeps its place between the answers to its neighbours.
    EXPECT_EQ(BadCommandCode(seller.Peer().Receive()), EnumBadCommand::InnerError);
    const auto head = ExchangePeer::Read<MarketItemFirstReply>(seller.Peer().Receive());
    ASSERT_TRUE(head.reply);
    // The last request is served again after the listing was committed, so it finds that offer at
    // the head.
    EXPECT_EQ(head.reply->uniqueId, listed.reply->uniqueId);
    EXPECT_TRUE(mServer->WaitForLog("commit of a turn failed, serving its last 3 requests again"))
        << mServer->Log();

    const auto info = seller.Ask<MarketItemInfoReply>(
        MarketItemInfoRequest{listed.reply->slot, listed.reply->uniqueId});
    ASSERT_TRUE(info.reply);
    // The stamp in the answer is the one in the store: the client was told of the listing that was
    // kept, not of the one rolled back.
    EXPECT_EQ(info.reply->offer.mUpdateTime, listed.reply->stamp);
    mServer->Stop();
    // One offer and not two, as the first try was undone with its transaction.
    EXPECT_EQ(mServer->Stores().Exchange().Size(), 1U);
    const auto reports = mServer->Stores().Reports().Reports();
    ASSERT_TRUE(reports);
    EXPECT_TRUE(reports->empty());
}

TEST_F(LobbyServerTest, LogsEventsButNoSecrets) {
    Start();
    std::string token;
    std::string hash;
    {
        auto peer = Peer();
        const auto reply = LogIn(*peer, Login().Device("device-private"));
        ASSERT_TRUE(reply);
        token = *reply->token;
        hash = reply->sessionHash;
        // The false proof is deliberate: it brings about the "wrong device proof" event looked for
        // below.
        peer->Ask(Login().Device("device-private").Proof("0123").Build());
    }
    // Stopped before the log is read, so that the lines about the peer's end are in it as well.
    mServer->Stop();
    const std::string log = mServer->Log();
    for (const char* event : {"connect peer=127.0.0.1", "login peer=", "wrong device proof"}) {
        EXPECT_NE(log.find(event), std::string::npos) << event << "\n" << log;
    }
    // Besides the token and the session hash, the device's id, the salt and the proof made from
    // both must stay out of the log, for accepted and refused logins alike.
    for (const std::string& secret :
         {token, hash, std::string("device-private"), server::ServerConfig().deviceProofSalt,
          server::DeviceProof(server::ServerConfig().deviceProofSalt, "device-private")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
    }
}

} // namespace
