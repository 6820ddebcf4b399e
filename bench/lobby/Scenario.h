#pragma once
// What the simulated apps of the lobby load ask, and how often. Adding a request to the load is
// one entry of MixedScript(): its share, how an app builds it, and what a right answer is.

#include "bench/lobby/LoadClient.h"
#include "protocol/Reader.h"
#include "protocol/messages/GetUserInfo.h"
#include "protocol/messages/MarketOffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// An offer as an app names it in its requests.
struct OfferAddress {
    std::int32_t slot = -1;
    std::int32_t uniqueId = -1;
};

/// What one simulated app knows between its requests: its device id, its last login, where its
/// walk of the buyer list stands, and its own offers.
struct AppState {
    std::string deviceId;
    /// The last login the server acknowledged; empty before the first.
    std::optional<protocol::messages::GetUserInfoReply> login;
    /// The offer the app's walk is at, and whether it has read that offer's info form; empty: the
    /// walk starts at the head.
    std::optional<OfferAddress> browsing{};
    bool browsedInfo = false;
    /// The offers the server listed for the app.
    std::vector<OfferAddress> offers{};
};

/// One kind of request of the script.
struct ScenarioEntry {
    const char* name;
    /// Share of the requests: this weight over the sum of all weights.
    int weight;
    /// What an app in `app`'s state sends: one frame, or frames the lobby does not answer (a vote)
    /// followed by the one whose answer it waits for.
    Bytes (*build)(const AppState& app);
    /// Checks the payload of the reply (a frame of the request's own type) and keeps what the app
    /// keeps from it; false when the reply is wrong.
    bool (*accept)(AppState& app, protocol::Reader& reply);
};

/// The arena's lineup number `n`: five heroes of the shipped content that are not donate heroes,
/// a different set for each n below 20,000 (and again from there on).
std::int64_t ArenaLineup(int n);

/// An app's login: by device id the first time, afterwards as the returning user with the token
/// of its last login, as the app does after a reconnect.
extern const ScenarioEntry LoginEntry;

/// The mixed script: the exchange poll and the buyer's walk (head, then info and next, offer by
/// offer), now and then a listing, a bump of the app's newest offer, the arena's question and
/// vote, a translation and the question for one, a report, a research correction and a
/// reconnect's login.
const std::vector<ScenarioEntry>& MixedScript();

/// What a server needs for the mixed script: its apps list, bump, report and translate many times
/// a minute, so the bump cooldown is off and the offers per seller and the hourly quotas are all
/// but unlimited.
const std::vector<std::string>& MixedScriptServerOptions();

/// An offer the server takes with every text and code at its longest: 33.8 KB of them.
protocol::messages::MarketOffer LargestOffer();

/// What the scripted abuser sends under its `device`th device id, each a request with its answer:
/// a first login, then one of each request that makes the server keep something, at the largest
/// the server takes: an offer with every text and code at its longest, a report, a translation, a
/// vote on a counter no one voted on before (and in the same packet the question, whose answer
/// comes once the vote is committed).
std::vector<Bytes> AbuserRound(int device);

} // namespace bench
