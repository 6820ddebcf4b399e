#include "bench/lobby/Scenario.h"

#include "ExchangePeer.h"
#include "LobbyTestSupport.h"
#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/TeamsLike.h"
#include "protocol/messages/Translate.h"
#include "server/exchange/ExchangeRules.h"

#include <algorithm>

namespace bench {

namespace {

// The bytes are copied into a container of their own, so the result outlives the writer, which is
// a local or a temporary in the callers.
Bytes Frame(const protocol::Writer& writer) {
    const auto message = writer.Message();
    return Bytes(message.begin(), message.end());
}

Bytes BuildLogin(const AppState& app) {
    lobbytest::Login login = lobbytest::Login().Device(app.deviceId);
    // Without an earlier login the device id alone identifies the app; with one, the user id, slot
    // and token of the last accepted reply go along.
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
    // Reached only after every check, so a wrong reply leaves the earlier login in place and the
    // next attempt still sends it.
    app.login = *read;
    return true;
}

template <typename Message> Bytes Frame(const Message& message) {
    protocol::Writer writer;
    message.Write(writer);
    // Picks the overload for a Writer above: on an equal match a plain function wins over a
    // template, so this does not call itself.
    return Frame(writer);
}

/// The reply read whole as `Reply`, or nothing.
template <typename Reply> std::optional<Reply> ReadWhole(protocol::Reader& reply) {
    std::optional<Reply> read = Reply::Read(reply);
    // Bytes left over turn even a well-parsed reply into a failure.
    return reply.Remaining() == 0 ? read : std::nullopt;
}

Bytes BuildCheckMarket(const AppState&) {
    return Frame(protocol::messages::CheckMarketRequest{});
}

bool AcceptCheckMarket(AppState&, protocol::Reader& reply) {
    return ReadWhole<protocol::messages::CheckMarketReply>(reply).has_value();
}

/// One step of the walk: the head, then the info form and the successor of each offer in turn;
/// at the end of the list, or at an offer that went, it starts again at the head.
Bytes BuildBrowse(const AppState& app) {
    using namespace protocol::messages;
    // An app with one offer to see asks for the head, the info and the successor, then for the
    // head again, because AcceptBrowse clears the address when no successor is named.
    if (!app.browsing) {
        return Frame(MarketItemFirstRequest{});
    }
    const OfferAddress at = *app.browsing;
    if (!app.browsedInfo) {
        return Frame(MarketItemInfoRequest{at.slot, at.uniqueId});
    }
    return Frame(MarketItemNextRequest{at.slot, at.uniqueId});
}

// Takes the same branches on browsing and browsedInfo as BuildBrowse did, so neither may change
// between the request and its reply, or the reply is parsed as the wrong type.
bool AcceptBrowse(AppState& app, protocol::Reader& reply) {
    using namespace protocol::messages;
    if (!app.browsing) {
        const auto head = ReadWhole<MarketItemFirstReply>(reply);
        // An empty list is a right answer too: browsing stays unset and the next step asks for the
        // head again.
        if (head && head->slot >= 0) {
            app.browsing = OfferAddress{head->slot, head->uniqueId};
            app.browsedInfo = false;
        }
        return head.has_value();
    }
    if (!app.browsedInfo) {
        const auto info = ReadWhole<MarketItemInfoReply>(reply);
        // An unreadable reply keeps the address and leaves this false, so the same info form is
        // asked for again; a negative slot means the offer went and drops the address.
        app.browsedInfo = info && info->slot >= 0;
        if (info && info->slot < 0) {
            app.browsing.reset();
        }
        return info.has_value();
    }
    const auto next = ReadWhole<MarketItemNextReply>(reply);
    if (next && next->slot >= 0 && next->nextSlot >= 0) {
        app.browsing = OfferAddress{next->nextSlot, next->nextUniqueId};
        app.browsedInfo = false;
    } else {
        // Also taken for an unreadable reply. browsedInfo stays true here, which does no harm:
        // browsing is tested first, and the next head clears it.
        app.browsing.reset();
    }
    return next.has_value();
}

Bytes BuildList(const AppState& app) {
    return Frame(protocol::messages::MarketItemAddRequest{
        .offer = lobbytest::OfferToList("Castle of " + app.deviceId)});
}

bool AcceptList(AppState& app, protocol::Reader& reply) {
    const auto listed = ReadWhole<protocol::messages::MarketItemAddReply>(reply);
    if (!listed || listed->slot < 0) {
        return false;
    }
    // The newest offer goes last, where BuildBump and AcceptBump look for it.
    app.offers.push_back({listed->slot, listed->uniqueId});
    return true;
}

/// A bump of the app's newest offer; an app without offers lists one instead.
Bytes BuildBump(const AppState& app) {
    if (app.offers.empty()) {
        return BuildList(app);
    }
    const OfferAddress newest = app.offers.back();
    return Frame(protocol::messages::MarketItemSellerUpRequest{newest.slot, newest.uniqueId});
}

bool AcceptBump(AppState& app, protocol::Reader& reply) {
    // Must agree with the test in BuildBump; it does because the offer is added only inside
    // AcceptList, after this choice.
    if (app.offers.empty()) {
        return AcceptList(app, reply);
    }
    const auto bumped = ReadWhole<protocol::messages::MarketItemSellerUpReply>(reply);
    return bumped && bumped->uniqueId == app.offers.back().uniqueId;
}

/// The enemy lineup an app asks about, and the counter it likes: its own, from its user id.
int AppLineup(const AppState& app) {
    // Doubling leaves the odd number after it for the counter: user 7 asks about lineup 14 and
    // likes 15. ArenaLineup repeats after 20000, so user 10000 shares lineups with user 0, as do
    // apps not logged in.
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
               // Any count above zero will do, so a like sent again passes whether or not the
               // count grows.
               return counter.team == liked && counter.likes > 0;
           });
}

/// The line of the items table (every one of whose lines has an English text) an app translates
/// and asks about: its own, from its user id.
protocol::messages::ExistTranslateRequest AppLine(const AppState& app) {
    return {30, 9, app.login ? app.login->userId % 200 : 0};
}

std::string AppTranslation(const AppState& app) {
    // Cyrillic text, so the request carries more than plain ASCII; the device id keeps the texts
    // of apps on a shared line apart.
    return "перевод " + app.deviceId;
}

Bytes BuildExistTranslate(const AppState& app) {
    return Frame(AppLine(app));
}

bool AcceptExistTranslate(AppState&, protocol::Reader& reply) {
    return ReadWhole<protocol::messages::ExistTranslateReply>(reply).has_value();
}

Bytes BuildTranslate(const AppState& app) {
    const auto line = AppLine(app);
    return Frame(protocol::messages::TranslateRequest{line.language, line.section, line.entry,
                                                      AppTranslation(app)});
}

bool AcceptTranslate(AppState&, protocol::Reader& reply) {
    return ReadWhole<protocol::messages::TranslateReply>(reply).has_value();
}

Bytes BuildFix(const AppState& app) {
    return Frame(protocol::messages::FixRequest{15, -1, 10, "Report of " + app.deviceId});
}

bool AcceptFix(AppState&, protocol::Reader& reply) {
    return ReadWhole<protocol::messages::FixReply>(reply).has_value();
}

/// A research correction, and in the same packet the question about the app's line, whose answer
/// comes once the correction is committed.
Bytes BuildCorrection(const AppState& app) {
    protocol::messages::AcademyItemFixRequest correction;
    correction.pageType = 3;
    correction.value = 2.0f;
    // Makes the correction differ by user: user 7 sends 907.
    correction.food = 900 + (app.login ? app.login->userId : 0);
    correction.prerequisites = {{3, 1, 2}};
    Bytes packet = Frame(correction);
    const Bytes question = BuildExistTranslate(app);
    packet.insert(packet.end(), question.begin(), question.end());
    return packet;
}

} // namespace

// Returns the nth of 20000 distinct lineups, each a mask with five bits set, one per hero. They
// come in a fixed order, so equal numbers name the same lineup in every call: 0 is heroes 0 to 4
// (mask 31), 1 swaps hero 4 for 5 (mask 47), and 20003 wraps round to 3.
std::int64_t ArenaLineup(int n) {
    // Built once on the first call; the language makes other threads wait for it, and afterwards
    // the table is only read.
    static const std::vector<std::int64_t> lineups = [] {
        std::vector<int> plain;
        for (int hero = 0; hero < 48; ++hero) {
            // Leaves out 15, 31 and 47, so 45 heroes remain and the highest bit used is 46, well
            // inside a signed 64-bit value.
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
                        // The size is tested here as well as in the outermost loop: this test
                        // stops the table at exactly 20000, while the loops between run on without
                        // adding anything.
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
    // AcademyItemFix is paired with AcceptExistTranslate because the answer awaited is the one to
    // the question at the end of its packet. LoginEntry is copied on the first call, so that call
    // must come after this file's globals are initialised.
    static const std::vector<ScenarioEntry> script = {
        {"CheckMarket", 9, BuildCheckMarket, AcceptCheckMarket},
        {"ColliseumTeams", 2, BuildColliseumTeams, AcceptColliseumTeams},
        {"TeamsLike", 1, BuildTeamsLike, AcceptTeamsLike},
        {"Browse", 8, BuildBrowse, AcceptBrowse},
        {"List", 1, BuildList, AcceptList},
        {"Bump", 1, BuildBump, AcceptBump},
        {"ExistTranslate", 1, BuildExistTranslate, AcceptExistTranslate},
        {"Translate", 1, BuildTranslate, AcceptTranslate},
        {"Fix", 1, BuildFix, AcceptFix},
        {"AcademyItemFix", 1, BuildCorrection, AcceptExistTranslate},
        LoginEntry,
    };
    return script;
}

const std::vector<std::string>& MixedScriptServerOptions() {
    static const std::vector<std::string> options = {"--bump-cooldown-seconds",
                                                     "0",
                                                     "--max-offers-per-seller",
                                                     "1000000",
                                                     "--reports-per-hour",
                                                     "1000000",
                                                     "--translations-per-hour",
                                                     "1000000",
                                                     "--all-reports-per-hour",
                                                     "100000000",
                                                     "--all-translations-per-hour",
                                                     "100000000",
                                                     "--max-offers",
                                                     "10000000",
                                                     "--max-counters-per-enemy",
                                                     "1000000"};
    return options;
}

protocol::messages::MarketOffer LargestOffer() {
    using server::OfferLimits;
    protocol::messages::MarketOffer offer =
        lobbytest::OfferToList(std::string(OfferLimits::InfoBytes, 'i'));
    offer.mHeroes.assign(OfferLimits::PlannerCodeBytes, 'h');
    offer.mFams.assign(OfferLimits::PlannerCodeBytes, 'f');
    offer.mAcademy.assign(OfferLimits::PlannerCodeBytes, 'a');
    for (std::size_t set = 0; set < OfferLimits::EquipmentSets; ++set) {
        offer.mEquipment +=
            (set == 0 ? "" : "|") + std::string(OfferLimits::EquipmentSetBytes, 'e');
    }
    return offer;
}

std::vector<Bytes> AbuserRound(int device) {
    const AppState app{"abuser-" + std::to_string(device), std::nullopt};
    Bytes vote =
        Frame(protocol::messages::TeamsLike{ArenaLineup(0), ArenaLineup(device + 1), false, true});
    const Bytes question = Frame(protocol::messages::ColliseumTeamsRequest{ArenaLineup(0), false});
    vote.insert(vote.end(), question.begin(), question.end());
    return {
        BuildLogin(app), Frame(protocol::messages::MarketItemAddRequest{.offer = LargestOffer()}),
        Frame(protocol::messages::FixRequest{
            15, -1, 10, std::string(protocol::messages::FixRequest::MaxTextBytes, 'r')}),
        Frame(protocol::messages::TranslateRequest{30, 9, device % 200, std::string(1000, 't')}),
        vote};
}

} // namespace bench
