#pragma once
// One offer of the castle exchange and its three wire forms: the info form that lists carry, the
// view form with the texts and codes, and the add form the seller sends. The app's offer record
// and the server's store both build on these, so both ends read and write the very same bytes.

#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace protocol::messages {

/// The fields of one offer, named and ordered as the app's offer record (`MarketItem`) declares
/// them, since it builds on this struct. Integers are as wide as on the wire; counts are plain
/// numbers whose meaning is the served game's business.
struct MarketOffer {
    /// The offer's unique id on the server; -1 for an offer the server has not listed.
    std::int32_t mUniqueId = -1;
    /// The selling user.
    std::int32_t mUserId = -1;
    std::int32_t mArmyT1Infantry = 0;
    std::int32_t mArmyT1Ranged = 0;
    std::int32_t mArmyT1Cavalery = 0;
    std::int32_t mArmyT1SiegeEngine = 0;
    std::int32_t mArmyT2Infantry = 0;
    std::int32_t mArmyT2Ranged = 0;
    std::int32_t mArmyT2Cavalery = 0;
    std::int32_t mArmyT2SiegeEngine = 0;
    std::int32_t mArmyT3Infantry = 0;
    std::int32_t mArmyT3Ranged = 0;
    std::int32_t mArmyT3Cavalery = 0;
    std::int32_t mArmyT3SiegeEngine = 0;
    std::int32_t mArmyT4Infantry = 0;
    std::int32_t mArmyT4Ranged = 0;
    std::int32_t mArmyT4Cavalery = 0;
    std::int32_t mArmyT4SiegeEngine = 0;
    std::int32_t mArmyT5Infantry = 0;
    std::int32_t mArmyT5Ranged = 0;
    std::int32_t mArmyT5Cavalery = 0;
    std::int32_t mArmyT5SiegeEngine = 0;
    std::int64_t mFood = 0;
    std::int64_t mStone = 0;
    std::int64_t mWood = 0;
    std::int64_t mOre = 0;
    std::int64_t mGold = 0;
    std::int64_t mMight = 0;
    std::int32_t mArchaicTome = 0;
    std::int32_t mPrice = 0;
    bool mIsGuarantor = false;
    /// The seller's free text, UTF-8.
    std::string mInfo{};
    /// The server's stamp of the offer's last listing or bump; newer offers have greater stamps.
    std::int32_t mUpdateTime = -1;
    /// Up to 10 equipment codes joined by "|".
    std::string mEquipment{};
    std::string mHeroes{};
    std::string mFams{};
    std::string mAcademy{};
    /// The account's VIP level; 0 or less means none.
    std::int32_t mVip = 0;
    std::int32_t mGem = 0;
    std::int32_t mStar = 0;
    /// Seconds until the offer expires, as the server last reported; below 0: expired.
    std::int32_t mExpireTime = 0;

    bool operator==(const MarketOffer&) const = default;
};

/// The troop counts, tiers 1 to 5, each tier as infantry, ranged, cavalry, siege engines.
inline constexpr std::array<std::int32_t MarketOffer::*, 20> ArmyFields = {
    &MarketOffer::mArmyT1Infantry, &MarketOffer::mArmyT1Ranged,
    &MarketOffer::mArmyT1Cavalery, &MarketOffer::mArmyT1SiegeEngine,
    &MarketOffer::mArmyT2Infantry, &MarketOffer::mArmyT2Ranged,
    &MarketOffer::mArmyT2Cavalery, &MarketOffer::mArmyT2SiegeEngine,
    &MarketOffer::mArmyT3Infantry, &MarketOffer::mArmyT3Ranged,
    &MarketOffer::mArmyT3Cavalery, &MarketOffer::mArmyT3SiegeEngine,
    &MarketOffer::mArmyT4Infantry, &MarketOffer::mArmyT4Ranged,
    &MarketOffer::mArmyT4Cavalery, &MarketOffer::mArmyT4SiegeEngine,
    &MarketOffer::mArmyT5Infantry, &MarketOffer::mArmyT5Ranged,
    &MarketOffer::mArmyT5Cavalery, &MarketOffer::mArmyT5SiegeEngine,
};
/// Troop kinds per tier.
inline constexpr std::size_t ArmyKinds = 4;

/// The five resources and might, the 64-bit counts, in wire order.
inline constexpr std::array<std::int64_t MarketOffer::*, 6> ResourceFields = {
    &MarketOffer::mFood, &MarketOffer::mStone, &MarketOffer::mWood,
    &MarketOffer::mOre,  &MarketOffer::mGold,  &MarketOffer::mMight,
};

/// One field of an offer, of any of the wire's kinds.
using OfferField = std::variant<std::int32_t MarketOffer::*, std::int64_t MarketOffer::*,
                                bool MarketOffer::*, std::string MarketOffer::*>;

/// Writes `fields` of `offer` in order.
void WriteFields(Writer& out, const MarketOffer& offer, std::span<const OfferField> fields);
/// Reads `fields` into `offer` in order; false, with `in` failed, when one cannot be read (the
/// fields before it are then already stored).
bool ReadFields(Reader& in, MarketOffer& offer, std::span<const OfferField> fields);
/// Copies `fields` from `from` into `to`.
void CopyFields(const MarketOffer& from, MarketOffer& to, std::span<const OfferField> fields);

/// What the account holds and the seller asks, every field of the add form but the ids: what a
/// change of an offer replaces.
extern const std::span<const OfferField> AccountFields;

/// How much of the info form a server sent. Older servers end it before the archaic tomes or
/// before the tier-5 troops; a reader takes what is missing as 0.
enum class InfoFormLength : std::uint8_t {
    Whole,
    BeforeTier5,
    BeforeArchaicTome,
};

/// The info form, the offer's short form in lists (no texts, no codes, no ids):
///
///     userId, 16 troop counts of tiers 1-4, food, stone, wood, ore, gold, might (64-bit), price,
///     guarantor (bool), update stamp, vip, gem, star, expiry [, archaic tome [, 4 tier-5 counts]]
///
/// The tome is optional, and the four tier-5 counts are optional together.
void WriteInfoForm(Writer& out, const MarketOffer& offer,
                   InfoFormLength length = InfoFormLength::Whole);
/// Reads the info form into `offer`, changing none of its other fields, and tells how long it
/// was; std::nullopt, with `in` failed and `offer` as it was, when a required field is missing.
/// Missing optional fields become 0 and leave `in` where they would start, not failed.
std::optional<InfoFormLength> ReadInfoForm(Reader& in, MarketOffer& offer);
/// Copies the fields of the info form from `from` into `to`.
void CopyInfoForm(const MarketOffer& from, MarketOffer& to);

/// The view form, the offer's texts and codes: unique id, info, equipment, heroes, fams, academy.
void WriteViewForm(Writer& out, const MarketOffer& offer);
/// The view form after its unique id (the caller compares the id first): the five texts into
/// `offer`, or false, with `in` failed and `offer` as it was.
bool ReadViewTexts(Reader& in, MarketOffer& offer);

/// The add form, the whole offer as the seller sends it (no seller id, stamp or expiry):
///
///     slot, unique id (both -1 for a new offer), 16 troop counts of tiers 1-4, 6 64-bit counts,
///     price, guarantor, info, equipment, heroes, fams, academy, vip, gem, star, archaic tome,
///     4 tier-5 counts
void WriteAddForm(Writer& out, std::int32_t slot, const MarketOffer& offer);
/// Reads the add form: its slot into `slot`, the rest into `offer`; false, with `in` failed,
/// when a field is missing. Bytes after the form are left unread.
bool ReadAddForm(Reader& in, std::int32_t& slot, MarketOffer& offer);

} // namespace protocol::messages
