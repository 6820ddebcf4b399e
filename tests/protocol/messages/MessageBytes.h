#pragma once
// Writing a message struct to bytes and reading it back, for the byte-exact message tests.

#include "Bytes.h"
#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <gtest/gtest.h>
#include <optional>

/// The whole frame `message` writes; empty when its writer failed.
template <typename Message> Bytes Written(const Message& message) {
    protocol::Writer out;
    EXPECT_TRUE(message.Write(out)) << out.Error();
    return ToBytes(out.Message());
}

/// Reads a `Message` from the payload of `frame` (its header skipped); `in` is left as the read
/// left it, so a test can check what it says.
template <typename Message>
std::optional<Message> ReadPayload(const Bytes& frame, protocol::Reader& in) {
    in = protocol::Reader(std::span(frame).subspan(protocol::FrameHeaderSize));
    return Message::Read(in);
}

/// `message` writes `frame`, and `frame` reads back as `message` and nothing more.
template <typename Message> void ExpectFrame(const Message& message, const Bytes& frame) {
    EXPECT_EQ(Written(message), frame);
    protocol::Reader in;
    EXPECT_EQ(ReadPayload<Message>(frame, in), message);
    EXPECT_EQ(in.Remaining(), 0U);
}

/// Every proper prefix of `frame`'s payload is refused, with the reader failed.
template <typename Message> void ExpectShortPayloadsRefused(const Bytes& frame) {
    for (std::size_t cut = protocol::FrameHeaderSize; cut < frame.size(); ++cut) {
        SCOPED_TRACE(cut);
        protocol::Reader in;
        EXPECT_FALSE(ReadPayload<Message>(Bytes(frame.begin(), frame.begin() + cut), in));
        EXPECT_TRUE(in.Failed());
    }
}
