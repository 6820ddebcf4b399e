#pragma once
// Builds one framed lobby message in little-endian byte order.

#include "protocol/Enums.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

/// Builds one message at a time: `Start` with its type, the Write* calls for its fields in order,
/// then `Finish`, after which `Message()` gives the whole frame (header and payload).
///
/// One writer serves one connection for its whole life: `Start` clears the previous message but
/// keeps the buffer, so once the largest message has been built no further allocation happens.
///
/// Bad input never throws. A string of `MaxStringBytes` UTF-8 bytes or more, or a payload that
/// grows past `MaxPayloadSize`, makes the writer fail: the error text is kept (`Error()`), later
/// writes are ignored, `Finish` returns false and `Message()` stays empty until the next `Start`,
/// so a failed message can never be sent. Writing before `Start` or after `Finish` also fails.
class Writer {
public:
    /// Begins a new message of `type`, dropping whatever the writer held before.
    void Start(EnumRpc type);
    /// Same as above for a raw type number (a type this build does not name).
    void Start(std::int16_t type);

    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    /// Writes a 16-bit byte count and the UTF-8 bytes. Fails with "Serialize(string) too long: "
    /// followed by the text's length in UTF-16 code units when it has `MaxStringBytes` bytes or
    /// more.
    void WriteString(std::string_view utf8);

    /// Writes the payload length into the header. Returns false (and keeps the message unsendable)
    /// when the writer failed or was not started.
    bool Finish();

    /// The finished frame; empty while unfinished or failed.
    std::span<const std::uint8_t> Message() const;
    bool Failed() const { return !mError.empty(); }
    /// Why the writer failed; empty while it has not.
    const std::string& Error() const { return mError; }

private:
    enum class State { Idle, Writing, Finished, Failed };

    bool CanWrite(std::size_t byteCount);
    void Fail(std::string error);
    void PutLittleEndian(std::uint64_t value, std::size_t byteCount);

    std::vector<std::uint8_t> mBuffer;
    std::string mError;
    State mState = State::Idle;
};

/// Length of a UTF-8 text in UTF-16 code units. Bytes that do not form valid UTF-8 count one unit
/// per lead byte, so the count is defined for any input.
std::size_t Utf16Length(std::string_view utf8);

} // namespace protocol
