// Fuzz target: splitting a received packet into frames, as the server and the app do with every
// packet. The input is the packet; the same bytes also choose frames to write back to back, which
// must split into exactly what was written.
#include "fuzz/Check.h"
#include "protocol/FrameSplitter.h"
#include "protocol/Writer.h"

#include <string>
#include <vector>

namespace {

using fuzz::Check;

std::size_t LittleEndian16(const std::uint8_t* bytes) {
    return static_cast<std::size_t>(bytes[0]) | (static_cast<std::size_t>(bytes[1]) << 8);
}

/// The frames of `packet` lie back to back inside it, each with the length and type its header
/// declares; the splitter stops at the first frame that runs past the end and says so.
void CheckSplit(std::span<const std::uint8_t> packet) {
    protocol::FrameSplitter splitter(packet);
    std::size_t offset = 0;
    while (std::optional<protocol::Frame> frame = splitter.Next()) {
        Check(packet.size() - offset >= protocol::FrameHeaderSize, "a frame's header is inside");
        const std::uint8_t* header = packet.data() + offset;
        const std::size_t length = LittleEndian16(header);
        Check(length <= packet.size() - offset - protocol::FrameHeaderSize,
              "a frame's payload is inside the packet");
        Check(frame->payload.Remaining() == length, "the payload is the length the header says");
        Check(frame->type == static_cast<std::int16_t>(LittleEndian16(header + 2)),
              "the frame's type is the header's");
        offset += protocol::FrameHeaderSize + length;
    }
    Check(!splitter.Next(), "the end of a packet stays its end");
    const std::size_t left = packet.size() - offset;
    Check(splitter.Truncated() == (left != 0), "a packet is split whole or reported truncated");
    if (left != 0) {
        Check(left < protocol::FrameHeaderSize ||
                  LittleEndian16(packet.data() + offset) > left - protocol::FrameHeaderSize,
              "only a frame that runs past the end stops the split");
    }
}

struct Written {
    std::int16_t type;
    std::string text;
};

/// Frames written back to back by the protocol's writer split into the same frames. Each frame's
/// type and text come from the input: two bytes of type, one of length, then that many bytes.
void CheckWrittenFramesSplitBack(std::span<const std::uint8_t> input) {
    std::vector<Written> frames;
    std::vector<std::uint8_t> packet;
    protocol::Writer writer;
    for (std::size_t at = 0; at + 3 <= input.size();) {
        const auto type = static_cast<std::int16_t>(LittleEndian16(input.data() + at));
        const std::size_t length = std::min<std::size_t>(input[at + 2], input.size() - at - 3);
        const std::string text(reinterpret_cast<const char*>(input.data() + at + 3), length);
        at += 3 + length;
        writer.Start(type);
        writer.WriteString(text);
        Check(writer.Finish(), "a short text always makes a frame");
        const std::span<const std::uint8_t> message = writer.Message();
        packet.insert(packet.end(), message.begin(), message.end());
        frames.push_back({type, text});
    }
    protocol::FrameSplitter splitter(packet);
    for (const Written& written : frames) {
        std::optional<protocol::Frame> frame = splitter.Next();
        Check(frame.has_value(), "every written frame comes back");
        Check(frame->type == written.type, "a written frame keeps its type");
        Check(frame->payload.ReadString() == written.text, "a written frame keeps its payload");
        Check(frame->payload.Remaining() == 0, "a written frame holds nothing more");
    }
    Check(!splitter.Next() && !splitter.Truncated(), "written frames split whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    CheckSplit(input);
    CheckWrittenFramesSplitBack(input);
    return 0;
}
