/*
 * Checks the offer form a seller sends, and turns an offer's age into the 32-bit times that
 * replies and store queries use. RefusalOf tests the numbers first and then the texts, and returns
 * the first reason it meets, or an empty string when the offer passes. The lifetime methods
 * calculate in 64 bits and clamp only the result, so a long lifetime cannot wrap round.
 */
#include "server/exchange/ExchangeRules.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

using protocol::messages::MarketOffer;

/// Seconds as the wire's 32 bits carry them.
std::int32_t ClampToWire(std::int64_t seconds) {
    // Clamped before the cast: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
    // negative number.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

/// Why `text` is refused as the offer's field `name`, empty when it is not.
std::string FieldRefusal(const char* name, std::string_view text, std::size_t minBytes,
                         std::size_t maxBytes, TextLayout layout) {
    if (std::string refusal = TextRefusal(text, minBytes, maxBytes, layout); !refusal.empty()) {
        return std::string(name) + ": " + refusal;
    }
    return {};
}

/// Why `code` is refused as one of an offer's planner codes, empty when it is not.
std::string CodeRefusal(const char* name, std::string_view code, std::size_t maxBytes) {
    // The minimum of 0 lets a seller leave a code out.
    return FieldRefusal(name, code, 0, maxBytes, TextLayout::Line);
}

// Checks each set of the "|"-joined list, then their number.
std::string EquipmentRefusal(std::string_view equipment) {
    if (equipment.empty()) {
        return {};
    }
    std::size_t sets = 0;
    // `start` may equal the size, so a trailing "|" counts as one more, empty set: "a|" holds two.
    // Without a further "|", find returns npos and min cuts it to the end of the text.
    for (std::size_t start = 0; start <= equipment.size(); ++sets) {
        const std::size_t end = std::min(equipment.find('|', start), equipment.size());
        if (std::string refusal =
                CodeRefusal("an equipment set", equipment.substr(start, end - start),
                            OfferLimits::EquipmentSetBytes);
            !refusal.empty()) {
            return refusal;
        }
        start = end + 1;
    }
    if (sets > OfferLimits::EquipmentSets) {
        return std::to_string(sets) + " equipment sets, over " +
               std::to_string(OfferLimits::EquipmentSets);
    }
    return {};
}

// Walks lists of member pointers, so a troop or resource field added to those lists is checked
// here too.
bool CountsNegative(const MarketOffer& offer) {
    const bool troops =
        std::any_of(protocol::messages::ArmyFields.begin(), protocol::messages::ArmyFields.end(),
                    [&](auto field) { return offer.*field < 0; });
    const bool resources = std::any_of(protocol::messages::ResourceFields.begin(),
                                       protocol::messages::ResourceFields.end(),
                                       [&](auto field) { return offer.*field < 0; });
    return troops || resources || offer.mArchaicTome < 0 || offer.mGem < 0 || offer.mStar < 0;
}

} // namespace

std::string RefusalOf(const MarketOffer& offer) {
    if (offer.mPrice <= 0) {
        return "price " + std::to_string(offer.mPrice) + " is not above 0";
    }
    if (offer.mMight < OfferLimits::MinMight) {
        return "might " + std::to_string(offer.mMight) + " is below " +
               std::to_string(OfferLimits::MinMight);
    }
    if (CountsNegative(offer)) {
        return "a count is negative";
    }
    // All five checks run while the list is built; the loop then picks the first refusal in this
    // order.
    for (std::string refusal :
         {FieldRefusal("the text", offer.mInfo, 1, OfferLimits::InfoBytes, TextLayout::Paragraphs),
          CodeRefusal("the hero code", offer.mHeroes, OfferLimits::PlannerCodeBytes),
          CodeRefusal("the familiar code", offer.mFams, OfferLimits::PlannerCodeBytes),
          CodeRefusal("the academy code", offer.mAcademy, OfferLimits::PlannerCodeBytes),
          EquipmentRefusal(offer.mEquipment)}) {
        if (!refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

std::int32_t OfferLifetime::SecondsLeftOnTheWire(const StoredOffer& offer, std::int32_t now) const {
    return ClampToWire(SecondsLeft(offer, now));
}

// With a lifetime of 100 at time 1000 the result is 901: an offer changed then has one second
// left, one changed at 900 has none.
std::int32_t OfferLifetime::LiveSince(std::int32_t now) const {
    // Live while changedAt + lifetime > now.
    return ClampToWire(std::int64_t{now} - mLifetimeSeconds + 1);
}

// With a lifetime of 100 and 50 seconds of extra keeping, time 1000 gives 850, so offers changed
// at 849 or earlier are swept.
std::int32_t OfferLifetime::KeptSince(std::int32_t now) const {
    return ClampToWire(std::int64_t{now} - mLifetimeSeconds - mExpiredSeconds);
}

} // namespace server
