#pragma once
// Reads the little-endian fields of one frame's payload, never past its end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace protocol {

/// A cursor over one frame's payload. It does not own the bytes: they must outlive the reader
/// (for a received packet, until the handler returns).
///
/// Each Read* returns the value, or std::nullopt when the payload cannot supply it: fewer bytes
/// left than the field needs, or a string length of `MaxStringBytes` or more ("ReadString() too
/// long: " followed by the length). The first failure is kept (`Failed()`, `Error()`) and every
/// later read fails too, so a handler may read all fields and check once. A handler that treats a
/// trailing field as optional simply takes std::nullopt as "absent".
class Reader {
public:
    Reader() = default;
    explicit Reader(std::span<const std::uint8_t> payload) : mPayload(payload) {}

    std::optional<std::int32_t> ReadInt32();
    std::optional<std::int64_t> ReadInt64();
    std::optional<float> ReadFloat();
    /// True only for the byte value 1; any other byte reads as false.
    std::optional<bool> ReadBool();
    /// The string's UTF-8 bytes as they came; they are not validated.
    std::optional<std::string> ReadString();

    /// Fails the reader for a reason of the message's own rules (a count that cannot be), as a
    /// field it cannot supply would; a reader that already failed keeps its first error.
    void Fail(std::string error);

    std::size_t Remaining() const { return mPayload.size() - mOffset; }
    /// Every byte it reads, from the first.
    std::span<const std::uint8_t> Whole() const { return mPayload; }
    bool Failed() const { return !mError.empty(); }
    const std::string& Error() const { return mError; }

private:
    /// Advances over `byteCount` bytes and returns where they start, or nullptr after a failure.
    const std::uint8_t* Take(std::size_t byteCount);
    std::optional<std::uint64_t> TakeLittleEndian(std::size_t byteCount);

    std::span<const std::uint8_t> mPayload;
    std::size_t mOffset = 0;
    std::string mError;
};

} // namespace protocol
