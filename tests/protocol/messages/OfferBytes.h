#pragma once
// A sample offer with a different value in every field, and the little-endian bytes its forms
// are expected to hold, built field by field in the order the forms list them.

#include "Bytes.h"
#include "protocol/messages/MarketOffer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

/// Appends fields to a byte vector as the wire encodes them.
class FieldBytes {
public:
    FieldBytes& Int32(std::int32_t value) { return Put(static_cast<std::uint32_t>(value), 4); }
    FieldBytes& Int64(std::int64_t value) { return Put(static_cast<std::uint64_t>(value), 8); }
    FieldBytes& Float(float value) { return Put(std::bit_cast<std::uint32_t>(value), 4); }
    FieldBytes& Bool(bool value) { return Put(value ? 1 : 0, 1); }
    FieldBytes& String(std::string_view text) {
        Put(text.size(), 2);
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        return *this;
    }
    FieldBytes& Raw(const Bytes& bytes) {
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    /// The bytes with a frame header of `type` in front.
    Bytes Frame(protocol::EnumRpc type) const {
        const auto typeBits = static_cast<std::uint16_t>(type);
        Bytes frame(protocol::FrameHeaderSize + mBytes.size());
        frame[0] = static_cast<std::uint8_t>(mBytes.size() & 0xFF);
        frame[1] = static_cast<std::uint8_t>(mBytes.size() >> 8);
        frame[2] = static_cast<std::uint8_t>(typeBits & 0xFF);
        frame[3] = static_cast<std::uint8_t>(typeBits >> 8);
        std::copy(mBytes.begin(), mBytes.end(), frame.begin() + protocol::FrameHeaderSize);
        return frame;
    }
    const Bytes& Payload() const { return mBytes; }

private:
    FieldBytes& Put(std::uint64_t value, int byteCount) {
        for (int i = 0; i < byteCount; ++i) {
            mBytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    Bytes mBytes;
};

/// An offer whose fields all differ: troop count k (0..19 in declaration order) is 101 + k, the
/// 64-bit counts are 10^12 + k, and so on.
inline protocol::messages::MarketOffer SampleOffer() {
    protocol::messages::MarketOffer offer;
    offer.mUniqueId = 300;
    offer.mUserId = 7;
    for (std::size_t k = 0; k < protocol::messages::ArmyFields.size(); ++k) {
        offer.*protocol::messages::ArmyFields[k] = static_cast<std::int32_t>(101 + k);
    }
    for (std::size_t k = 0; k < protocol::messages::ResourceFields.size(); ++k) {
        offer.*protocol::messages::ResourceFields[k] =
            1'000'000'000'000 + static_cast<std::int64_t>(k);
    }
    offer.mArchaicTome = 12;
    offer.mPrice = 450;
    offer.mIsGuarantor = true;
    offer.mInfo = "Castle";
    offer.mUpdateTime = 1000;
    offer.mEquipment = "FF:FF:FF:FF:FF:FF|00@1....0:FF:FF:FF:FF:FF";
    offer.mHeroes = "hero code";
    offer.mFams = "familiar code";
    offer.mAcademy = "academy code";
    offer.mVip = 9;
    offer.mGem = 13;
    offer.mStar = 14;
    offer.mExpireTime = 7776000;
    return offer;
}

/// Troop counts of tiers 1 to 4 (the first 16) or of tier 5, as `SampleOffer` sets them.
inline FieldBytes& SampleArmy(FieldBytes& bytes, std::size_t first, std::size_t end) {
    for (std::size_t k = first; k < end; ++k) {
        bytes.Int32(static_cast<std::int32_t>(101 + k));
    }
    return bytes;
}

inline FieldBytes& SampleCounts64(FieldBytes& bytes) {
    for (std::int64_t k = 0; k < 6; ++k) {
        bytes.Int64(1'000'000'000'000 + k);
    }
    return bytes;
}

/// The info form of `SampleOffer` up to its expiry: everything but the optional fields.
inline FieldBytes SampleInfoRequired() {
    FieldBytes bytes;
    bytes.Int32(7);
    SampleArmy(bytes, 0, 16);
    SampleCounts64(bytes);
    bytes.Int32(450).Bool(true).Int32(1000).Int32(9).Int32(13).Int32(14).Int32(7776000);
    return bytes;
}
