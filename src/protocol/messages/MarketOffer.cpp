/*
 * Writes, reads and copies the wire forms of an offer by walking constant tables of member
 * pointers. The tables are joined from slices of the army and resource lists; `WriteFields`,
 * `ReadFields` and `CopyFields` visit each entry, and the member's type picks the matching `Put`
 * or `Take`. The order of a table is therefore the byte order on the wire. The info and view
 * readers fill a local offer first and copy it over on success, so a failure leaves the caller's
 * offer untouched.
 */
#include "protocol/messages/MarketOffer.h"

#include <tuple>
#include <utility>

namespace protocol::messages {

namespace {

using O = MarketOffer;

// The tables are built by constructing each field in place: switching a variant's alternative in a
// constant expression is beyond some compilers.

template <std::size_t Begin, typename Member, std::size_t N, std::size_t... I>
constexpr std::array<OfferField, sizeof...(I)> SliceOf(const std::array<Member, N>& members,
                                                       std::index_sequence<I...>) {
    // With `Begin` 16 and `I` running from 0 to 3, this picks members 16 to 19, the tier-5 counts.
    return {OfferField(members[Begin + I])...};
}

/// Fields [Begin, End) of a table of members, as offer fields.
template <std::size_t Begin, std::size_t End, typename Member, std::size_t N>
constexpr auto Slice(const std::array<Member, N>& members) {
    return SliceOf<Begin>(members, std::make_index_sequence<End - Begin>());
}

// Relies on std::array working as a tuple. The result is as long as the parts together: 1 + 16 + 6
// + 7 = 30 fields for `InfoRequired`.
template <std::size_t... N> constexpr auto Join(const std::array<OfferField, N>&... parts) {
    return std::apply(
        [](auto... fields) { return std::array<OfferField, sizeof...(fields)>{fields...}; },
        std::tuple_cat(parts...));
}

// Each form is its list of fields in wire order, so writing, reading and copying follow one table.
constexpr auto ArmyTiers1To4 = Slice<0, 16>(ArmyFields);
// Kept apart from tiers 1 to 4 because both forms that carry it put it last, after the archaic
// tome.
constexpr auto ArmyTier5 = Slice<16, 20>(ArmyFields);
constexpr auto Counts64 = Slice<0, 6>(ResourceFields);

constexpr auto InfoRequired =
    Join(std::to_array<OfferField>({&O::mUserId}), ArmyTiers1To4, Counts64,
         std::to_array<OfferField>({&O::mPrice, &O::mIsGuarantor, &O::mUpdateTime, &O::mVip,
                                    &O::mGem, &O::mStar, &O::mExpireTime}));
constexpr auto InfoTome = std::to_array<OfferField>({&O::mArchaicTome});

constexpr auto ViewTexts =
    std::to_array<OfferField>({&O::mInfo, &O::mEquipment, &O::mHeroes, &O::mFams, &O::mAcademy});

// The add form after its slot; everything after the unique id is the account.
constexpr auto AddFields =
    Join(std::to_array<OfferField>({&O::mUniqueId}), ArmyTiers1To4, Counts64,
         std::to_array<OfferField>({&O::mPrice, &O::mIsGuarantor}), ViewTexts,
         std::to_array<OfferField>({&O::mVip, &O::mGem, &O::mStar, &O::mArchaicTome}), ArmyTier5);

void Put(Writer& out, std::int32_t value) {
    out.WriteInt32(value);
}
void Put(Writer& out, std::int64_t value) {
    out.WriteInt64(value);
}
// Without this overload a bool would be promoted to int and go out through `WriteInt32`.
void Put(Writer& out, bool value) {
    out.WriteBool(value);
}
void Put(Writer& out, const std::string& value) {
    out.WriteString(value);
}

// The unnamed second parameter only selects the overload by the field's type; its value is not
// used.
std::optional<std::int32_t> Take(Reader& in, std::int32_t) {
    return in.ReadInt32();
}
std::optional<std::int64_t> Take(Reader& in, std::int64_t) {
    return in.ReadInt64();
}
std::optional<bool> Take(Reader& in, bool) {
    return in.ReadBool();
}
std::optional<std::string> Take(Reader& in, const std::string&) {
    return in.ReadString();
}

/// Reads optional trailing `fields` into `offer` from a copy of `in`, which moves on only when
/// all of them were there; otherwise they stay as they are.
bool ReadOptional(Reader& in, MarketOffer& offer, std::span<const OfferField> fields) {
    Reader tail = in;
    MarketOffer read = offer;
    // If only two of the four tier-5 counts are there, they land in `read` and are dropped with
    // it.
    if (!ReadFields(tail, read, fields)) {
        return false;
    }
    in = std::move(tail);
    CopyFields(read, offer, fields);
    return true;
}

} // namespace

// Skips `mUniqueId`, the first entry, which leaves 37 of the 38 fields. A field put in front of it
// in `AddFields` would shift this cut.
const std::span<const OfferField> AccountFields = std::span(AddFields).subspan(1);

void WriteFields(Writer& out, const MarketOffer& offer, std::span<const OfferField> fields) {
    for (const OfferField& field : fields) {
        // The lambda is compiled once for each alternative of `OfferField`, so a new kind of field
        // needs its own `Put` and `Take`.
        std::visit([&](auto member) { Put(out, offer.*member); }, field);
    }
}

bool ReadFields(Reader& in, MarketOffer& offer, std::span<const OfferField> fields) {
    for (const OfferField& field : fields) {
        const bool read = std::visit(
            [&](auto member) {
                auto value = Take(in, offer.*member);
                if (value) {
                    offer.*member = std::move(*value);
                }
                return value.has_value();
            },
            field);
        if (!read) {
            return false;
        }
    }
    return true;
}

void CopyFields(const MarketOffer& from, MarketOffer& to, std::span<const OfferField> fields) {
    for (const OfferField& field : fields) {
        std::visit([&](auto member) { to.*member = from.*member; }, field);
    }
}

void WriteInfoForm(Writer& out, const MarketOffer& offer, InfoFormLength length) {
    WriteFields(out, offer, InfoRequired);
    // `BeforeArchaicTome` ends after the expiry, `BeforeTier5` adds the tome, and `Whole` adds
    // tome and tier 5, so tier 5 never goes out without the tome before it.
    if (length != InfoFormLength::BeforeArchaicTome) {
        WriteFields(out, offer, InfoTome);
    }
    if (length == InfoFormLength::Whole) {
        WriteFields(out, offer, ArmyTier5);
    }
}

std::optional<InfoFormLength> ReadInfoForm(Reader& in, MarketOffer& offer) {
    // A fresh offer holds 0 in the optional fields, and `CopyInfoForm` copies those too, so a
    // short form also overwrites older tome and tier-5 counts in `offer` with 0.
    MarketOffer read;
    if (!ReadFields(in, read, InfoRequired)) {
        return std::nullopt;
    }
    InfoFormLength length = InfoFormLength::BeforeArchaicTome;
    // The tome must be there before tier 5 is tried. With no integer left after the expiry the
    // length is `BeforeArchaicTome`, with one `BeforeTier5`, with five `Whole`; with three, the
    // first is the tome and two stay unread.
    if (ReadOptional(in, read, InfoTome)) {
        length =
            ReadOptional(in, read, ArmyTier5) ? InfoFormLength::Whole : InfoFormLength::BeforeTier5;
    }
    CopyInfoForm(read, offer);
    return length;
}

void CopyInfoForm(const MarketOffer& from, MarketOffer& to) {
    CopyFields(from, to, InfoRequired);
    CopyFields(from, to, InfoTome);
    CopyFields(from, to, ArmyTier5);
}

void WriteViewForm(Writer& out, const MarketOffer& offer) {
    // Not part of `ViewTexts`, since on the reading side the caller takes the id itself.
    out.WriteInt32(offer.mUniqueId);
    WriteFields(out, offer, ViewTexts);
}

bool ReadViewTexts(Reader& in, MarketOffer& offer) {
    MarketOffer read;
    if (!ReadFields(in, read, ViewTexts)) {
        return false;
    }
    CopyFields(read, offer, ViewTexts);
    return true;
}

void WriteAddForm(Writer& out, std::int32_t slot, const MarketOffer& offer) {
    out.WriteInt32(slot);
    WriteFields(out, offer, AddFields);
}

bool ReadAddForm(Reader& in, std::int32_t& slot, MarketOffer& offer) {
    const auto readSlot = in.ReadInt32();
    // Reads straight into `offer`, unlike the info and view readers: after a failure midway the
    // earlier fields are already changed, while `slot` is set only once the whole form was read.
    if (!readSlot || !ReadFields(in, offer, AddFields)) {
        return false;
    }
    slot = *readSlot;
    return true;
}

} // namespace protocol::messages
