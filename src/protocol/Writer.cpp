/*
 * Builds a frame in one reused buffer. `Start` lays down the header, the Write* calls append
 * fields once `CanWrite` has approved the state and the size, and `Finish` fills in the length.
 * `mState` decides what is allowed, and a failure lasts until the next `Start`.
 */
#include "protocol/Writer.h"

#include <bit>
#include <cstring>

namespace protocol {

void Writer::Start(EnumRpc type) {
    Start(static_cast<std::int16_t>(type));
}

void Writer::Start(std::int16_t type) {
    mBuffer.clear();
    mError.clear();
    mState = State::Writing;
    // Holds the place of the length until `Finish` knows it. The header bypasses `CanWrite`, which
    // counts the payload by subtracting a header already in the buffer.
    PutLittleEndian(0, 2);
    PutLittleEndian(static_cast<std::uint16_t>(type), 2);
}

void Writer::WriteInt32(std::int32_t value) {
    if (CanWrite(4)) {
        PutLittleEndian(static_cast<std::uint32_t>(value), 4);
    }
}

void Writer::WriteInt64(std::int64_t value) {
    if (CanWrite(8)) {
        PutLittleEndian(static_cast<std::uint64_t>(value), 8);
    }
}

void Writer::WriteFloat(float value) {
    if (CanWrite(4)) {
        PutLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
    }
}

void Writer::WriteBool(bool value) {
    if (CanWrite(1)) {
        PutLittleEndian(value ? 1 : 0, 1);
    }
}

void Writer::WriteString(std::string_view utf8) {
    // Tested before the length so that an overlong string cannot replace the first error of a
    // failed writer. `CanWrite(0)` records the error for a writer that is idle or finished.
    if (mState != State::Writing) {
        CanWrite(0);
        return;
    }
    if (utf8.size() >= MaxStringBytes) {
        Fail("Serialize(string) too long: " + std::to_string(Utf16Length(utf8)));
        return;
    }
    // Count and text are approved together, so a count is never written without its bytes.
    if (CanWrite(2 + utf8.size())) {
        PutLittleEndian(utf8.size(), 2);
        const std::size_t at = mBuffer.size();
        mBuffer.resize(at + utf8.size());
        std::memcpy(mBuffer.data() + at, utf8.data(), utf8.size());
    }
}

bool Writer::Finish() {
    // A repeated call succeeds; without this, `CanWrite` would fail the finished message.
    if (mState == State::Finished) {
        return true;
    }
    if (!CanWrite(0)) {
        return false;
    }
    const std::size_t payload = mBuffer.size() - FrameHeaderSize;
    // `CanWrite` kept the payload within 65535, so two bytes hold it: 300 is stored as 2C 01.
    mBuffer[0] = static_cast<std::uint8_t>(payload & 0xFF);
    mBuffer[1] = static_cast<std::uint8_t>(payload >> 8);
    mState = State::Finished;
    return true;
}

std::span<const std::uint8_t> Writer::Message() const {
    if (mState != State::Finished) {
        return {};
    }
    return mBuffer;
}

bool Writer::CanWrite(std::size_t byteCount) {
    switch (mState) {
    case State::Writing:
        break;
    case State::Failed:
        return false;
    case State::Idle:
        Fail("Write before Start()");
        return false;
    case State::Finished:
        Fail("Write after Finish()");
        return false;
    }
    // Only the Writing state gets here, so the header is present and the subtraction cannot wrap.
    const std::size_t payload = mBuffer.size() - FrameHeaderSize;
    if (payload + byteCount > MaxPayloadSize) {
        Fail("Message too long: " + std::to_string(payload + byteCount) + " payload bytes");
        return false;
    }
    return true;
}

// Overwrites without a check: no caller gets here once the writer has failed, so the first error
// stays.
void Writer::Fail(std::string error) {
    mError = std::move(error);
    mState = State::Failed;
}

void Writer::PutLittleEndian(std::uint64_t value, std::size_t byteCount) {
    for (std::size_t i = 0; i < byteCount; ++i) {
        mBuffer.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    // For example, C3 A9 counts one unit and F0 9F 98 80 counts two.
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            continue; // continuation byte: counted with its lead byte
        }
        // Four-byte sequences encode code points beyond the BMP, which take a surrogate pair.
        units += (byte & 0xF8) == 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace protocol
