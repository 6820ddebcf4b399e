#include "bench/lobby/Scenario.h"

#include "LobbyTestSupport.h"
#include "protocol/messages/CheckMarket.h"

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

} // namespace

const ScenarioEntry LoginEntry{"Login", 1, BuildLogin, AcceptLogin};

const std::vector<ScenarioEntry>& MixedScript() {
    static const std::vector<ScenarioEntry> script = {
        {"CheckMarket", 9, BuildCheckMarket, AcceptCheckMarket},
        LoginEntry,
    };
    return script;
}

} // namespace bench
