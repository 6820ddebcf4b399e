#pragma once
// The exchange's rules that need no store: what an offer may hold, and how long it lives.

#include "protocol/messages/MarketOffer.h"
#include "server/Utf8.h"
#include "server/exchange/ExchangeStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// What an offer may hold, in UTF-8 bytes. Together they keep the largest add form and view form
/// well inside one frame.
struct OfferLimits {
    static constexpr std::size_t InfoBytes = 4096;
    /// Each of the hero, familiar and academy codes.
    static constexpr std::size_t PlannerCodeBytes = 8192;
    static constexpr std::size_t EquipmentSets = 10;
    /// Each equipment code of the "|"-joined list.
    static constexpr std::size_t EquipmentSetBytes = 512;
    static constexpr std::int64_t MinMight = 1000;
};

/// Why `offer`, as a seller sent it, cannot be stored; empty when it can. A price above 0, might of
/// at least 1000, no negative count (troops, resources, tomes, gems, stars), and texts of
/// well-formed UTF-8 within OfferLimits: the free text not empty and without controls but line
/// feeds and tabs, the codes and equipment sets without any control (TextRefusal). The VIP level
/// is the game's business and any value goes.
std::string RefusalOf(const protocol::messages::MarketOffer& offer);

/// How long offers live. An offer is live (buyers see it) for `lifetimeSeconds` after its listing
/// or last bump; then it is expired, kept `expiredSeconds` more for its seller (who may still bump
/// or delete it), and then gone, to be swept away.
class OfferLifetime {
public:
    OfferLifetime(std::int64_t lifetimeSeconds, std::int64_t expiredSeconds)
        : mLifetimeSeconds(lifetimeSeconds), mExpiredSeconds(expiredSeconds) {}

    bool Live(const StoredOffer& offer, std::int32_t now) const {
        return SecondsLeft(offer, now) > 0;
    }
    bool Kept(const StoredOffer& offer, std::int32_t now) const {
        return SecondsLeft(offer, now) + mExpiredSeconds > 0;
    }
    /// Seconds until `offer` expires, negative once it has; as 32 bits, for the info form.
    std::int32_t SecondsLeftOnTheWire(const StoredOffer& offer, std::int32_t now) const;
    /// Offers changed at this or later are live.
    std::int32_t LiveSince(std::int32_t now) const;
    /// Offers changed before this are no longer kept.
    std::int32_t KeptSince(std::int32_t now) const;

private:
    std::int64_t SecondsLeft(const StoredOffer& offer, std::int32_t now) const {
        return std::int64_t{offer.changedAt} + mLifetimeSeconds - now;
    }

    std::int64_t mLifetimeSeconds;
    std::int64_t mExpiredSeconds;
};

} // namespace server
