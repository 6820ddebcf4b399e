/*
 * Decodes payload fields by advancing one offset over borrowed bytes. Each typed read goes through
 * `Take`, which alone checks the bounds and moves the offset. A non-empty `mError` is the failed
 * state, so once it is set `Take` refuses and the later reads return std::nullopt.
 */
#include "protocol/Reader.h"

#include "protocol/Enums.h"

#include <bit>

namespace protocol {

std::optional<std::int32_t> Reader::ReadInt32() {
    const auto raw = TakeLittleEndian(4);
    if (!raw) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*raw));
}

std::optional<std::int64_t> Reader::ReadInt64() {
    const auto raw = TakeLittleEndian(8);
    if (!raw) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*raw);
}

std::optional<float> Reader::ReadFloat() {
    const auto raw = TakeLittleEndian(4);
    if (!raw) {
        return std::nullopt;
    }
    return std::bit_cast<float>(static_cast<std::uint32_t>(*raw));
}

std::optional<bool> Reader::ReadBool() {
    const auto raw = TakeLittleEndian(1);
    if (!raw) {
        return std::nullopt;
    }
    return *raw == 1;
}

std::optional<std::string> Reader::ReadString() {
    const auto length = TakeLittleEndian(2);
    if (!length) {
        return std::nullopt;
    }
    // The two length bytes are already consumed here; setting the error stops later reads from
    // taking the text for fields.
    if (*length >= MaxStringBytes) {
        mError = "ReadString() too long: " + std::to_string(*length);
        return std::nullopt;
    }
    const std::uint8_t* bytes = Take(*length);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(bytes), *length);
}

// `error` must not be empty, because `Failed()` looks only at the text.
void Reader::Fail(std::string error) {
    if (!Failed()) {
        mError = std::move(error);
    }
}

const std::uint8_t* Reader::Take(std::size_t byteCount) {
    if (Failed()) {
        return nullptr;
    }
    // Comparing with what is left, instead of adding to the offset, cannot overflow. On failure
    // the offset stays put.
    if (byteCount > Remaining()) {
        mError = "Read past end: " + std::to_string(byteCount) + " bytes wanted, " +
                 std::to_string(Remaining()) + " left";
        return nullptr;
    }
    const std::uint8_t* start = mPayload.data() + mOffset;
    mOffset += byteCount;
    return start;
}

std::optional<std::uint64_t> Reader::TakeLittleEndian(std::size_t byteCount) {
    const std::uint8_t* bytes = Take(byteCount);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < byteCount; ++i) {
        // Widening before the shift matters: for bytes 4 to 7 the shift is 32 or more, too far for
        // an int.
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return value;
}

} // namespace protocol
