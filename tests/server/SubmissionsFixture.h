#pragma once
// The server core with a clock the test moves and two logged-in users, for the tests of what
// players send: reports, research corrections and translations.

#include "ExchangePeer.h"
#include "StoresFixture.h"
#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/ExistTranslate.h"
#include "server/translations/ShippedTexts.h"

#include <atomic>
#include <gtest/gtest.h>

namespace lobbytest {

class SubmissionsFixture : public testing::Test {
protected:
    static constexpr std::int32_t Start = 500'000'000;

    /// Starts the server with `config` changed by `adjust`, and logs both users in.
    template <typename Adjust> void StartServer(Adjust adjust) {
        server::ServerConfig config = TestConfig(mDir.path() / "lobby.sqlite");
        config.rateLimit = 0;
        adjust(config);
        mServer = std::make_unique<InProcessServer>(config, [this] { return mNow.load(); });
        mFirst = std::make_unique<ExchangePeer>(mServer->BasePort(), "device-a");
        mSecond = std::make_unique<ExchangePeer>(mServer->BasePort(), "device-b");
        ASSERT_TRUE(mFirst->Ready() && mSecond->Ready());
    }
    void StartServer() {
        StartServer([](server::ServerConfig&) {});
    }

    /// Lines of the shipped English table of `section`: the entries players may translate.
    static std::int32_t ShippedLines(int section) {
        std::string error;
        const auto texts = server::ShippedTexts::Load(server::DefaultTextsDir(), error);
        EXPECT_TRUE(texts) << error;
        return texts ? static_cast<std::int32_t>(texts->EntryCount(section)) : 0;
    }

    /// The refusal of a correction, or std::nullopt when it was kept: the server answers a kept
    /// one with nothing, and the next request's answer shows it was served.
    static std::optional<protocol::EnumBadCommand>
    Correct(ExchangePeer& peer, const protocol::messages::AcademyItemFixRequest& correction) {
        protocol::Writer writer;
        EXPECT_TRUE(correction.Write(writer));
        peer.Peer().Send(writer);
        const auto answer = peer.Ask<protocol::messages::ExistTranslateReply>(
            protocol::messages::ExistTranslateRequest{30, 0, 0});
        if (answer.refused) {
            EXPECT_TRUE(peer.Peer().Receive()) << "the answer after the refusal";
        } else {
            EXPECT_TRUE(answer.reply);
        }
        return answer.refused;
    }

    TempDir mDir;
    std::atomic<std::int32_t> mNow{Start};
    std::unique_ptr<InProcessServer> mServer;
    std::unique_ptr<ExchangePeer> mFirst;
    std::unique_ptr<ExchangePeer> mSecond;
};

} // namespace lobbytest
