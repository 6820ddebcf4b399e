#include "bench/lobby/Scenario.h"

#include "LobbyTestSupport.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/TeamsLike.h"

#include <algorithm>

namespace bench {

namespace {

Bytes Frame(const protocol::Writer& writer) {
    const auto message = writer.Message();
    return Bytes(message.begin(), message.end());
}

Bytes BuildLogin(const AppState& app) {
    lobbytest::Login login = lobbytest::Login().Device(app.deviceId);
    if (app.login) {
        login.As(app.login->userId, app.login->slot, app.login->token);
    }
    return Frame(login.Build());
}

/// A whole reply with a token, and for a returning app the user it had.
bool AcceptLogin(AppState& app, protocol::Reader& reply) {
    const auto read = protocol::messages::GetUserInfoReply::Read(reply);
    if (!read || reply.Remaining() != 0 || !read->token || read->userId < 0 ||
        (app.login && app.login->userId != read->userId)) {
        return false;
    }
    app.login = *read;
    return true;
}

Bytes BuildCheckMarket(const AppState&) {
    protocol::Writer writer;
    protocol::messages::CheckMarketRequest{}.Write(writer);
    return Frame(writer);
}

bool AcceptCheckMarket(AppState&, protocol::Reader& reply) {
    return protocol::messages::CheckMarketReply::Read(reply) && reply.Remaining() == 0;
}

/// The enemy lineup an app asks about, and the counter it likes: its own, from its user id.
int AppLineup(const AppState& app) {
    return app.login ? app.login->userId * 2 : 0;
}

Bytes BuildColliseumTeams(const AppState& app) {
    protocol::Writer writer;
    protocol::messages::ColliseumTeamsRequest{ArenaLineup(AppLineup(app)), true}.Write(writer);
    return Frame(writer);
}

bool AcceptColliseumTeams(AppState& app, protocol::Reader& reply) {
    const auto read = protocol::messages::ColliseumTeamsReply::Read(reply);
    return read && reply.Remaining() == 0 && read->enemy == ArenaLineup(AppLineup(app));
}

/// A like, and in the same packet the question about its enemy, whose answer comes once the vote
/// is committed.
Bytes BuildTeamsLike(const AppState& app) {
    protocol::Writer writer;
    protocol::messages::TeamsLike{ArenaLineup(AppLineup(app)), ArenaLineup(AppLineup(app) + 1),
                                  false, true}
        .Write(writer);
    Bytes packet = Frame(writer);
    const Bytes question = BuildColliseumTeams(app);
    packet.insert(packet.end(), question.begin(), question.end());
    return packet;
}

/// The answer holds the liked counter with at least this app's like.
bool AcceptTeamsLike(AppState& app, protocol::Reader& reply) {
    const auto read = protocol::messages::ColliseumTeamsReply::Read(reply);
    const std::int64_t liked = ArenaLineup(AppLineup(app) + 1);
    return read && reply.Remaining() == 0 &&
           std::any_of(read->counters.begin(), read->counters.end(), [&](const auto& counter) {
               return counter.team == liked && counter.likes > 0;
           });
}

} // namespace

std::int64_t ArenaLineup(int n) {
    static const std::vector<std::int64_t> lineups = [] {
        std::vector<int> plain;
        for (int hero = 0; hero < 48; ++hero) {
            if (hero % 16 != 15) {
                plain.push_back(hero);
            }
        }
        std::vector<std::int64_t> all;
        const int count = static_cast<int>(plain.size());
        for (int a = 0; a < count && all.size() < 20000; ++a) {
            for (int b = a + 1; b < count; ++b) {
                for (int c = b + 1; c < count; ++c) {
                    for (int d = c + 1; d < count; ++d) {
                        for (int e = d + 1; e < count && all.size() < 20000; ++e) {
                            std::int64_t mask = 0;
                            for (const int hero : {a, b, c, d, e}) {
                                mask |= std::int64_t{1} << plain[static_cast<std::size_t>(hero)];
                            }
                            all.push_back(mask);
                        }
                    }
                }
            }
        }
        return all;
    }();
    return lineups[static_cast<std::size_t>(n) % lineups.size()];
}

const ScenarioEntry LoginEntry{"Login", 1, BuildLogin, AcceptLogin};

const std::vector<ScenarioEntry>& MixedScript() {
    static const std::vector<ScenarioEntry> script = {
        {"CheckMarket", 9, BuildCheckMarket, AcceptCheckMarket},
        {"ColliseumTeams", 2, BuildColliseumTeams, AcceptColliseumTeams},
        {"TeamsLike", 1, BuildTeamsLike, AcceptTeamsLike},
        LoginEntry,
    };
    return script;
}

} // namespace bench
