#pragma once
// The contract every lobby message's reader keeps, checked on any payload. A message type is a
// struct of src/protocol/messages/ with `Type`, `Write(Writer&)`, `static Read(Reader&)` and `==`;
// its fuzz target is one call of CheckMessageReader<ThatMessage>.
#include "fuzz/Check.h"
#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>
#include <span>

namespace fuzz {

/// Reads `payload` as one `Message` and checks: the reader stays within the payload; a refused
/// payload leaves the reader failed (so the handler knows why) and an accepted one leaves it
/// usable; what was read writes back to a frame of its type whose payload is exactly as long as
/// what was read, and that frame reads back to the same message, whole.
template <typename Message> void CheckMessageReader(std::span<const std::uint8_t> payload) {
    // A frame's length field cannot announce more.
    if (payload.size() > protocol::MaxPayloadSize) {
        return;
    }
    protocol::Reader in(payload);
    const std::optional<Message> read = Message::Read(in);
    Check(in.Remaining() <= payload.size(), "the reader stays within its payload");
    if (!read) {
        Check(in.Failed(), "a refused payload leaves the reader failed");
        return;
    }
    Check(!in.Failed(), "an accepted payload leaves the reader usable");
    const std::size_t consumed = payload.size() - in.Remaining();

    protocol::Writer out;
    Check(read->Write(out), "what was read can be written");
    const std::span<const std::uint8_t> frame = out.Message();
    Check(frame.size() == protocol::FrameHeaderSize + consumed,
          "the written payload is as long as what was read");
    const auto type = static_cast<std::int16_t>(frame[2] | (frame[3] << 8));
    Check(type == static_cast<std::int16_t>(Message::Type), "the frame carries the message's type");

    protocol::Reader again(frame.subspan(protocol::FrameHeaderSize));
    const std::optional<Message> reread = Message::Read(again);
    Check(reread.has_value() && *reread == *read, "the written form reads back the same");
    Check(again.Remaining() == 0, "the written form is read whole");
}

} // namespace fuzz
