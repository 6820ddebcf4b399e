// Fuzz target: the field reader under every handler. The input's first byte says how many of the
// next bytes are a script of field kinds to read; the rest is the payload. Each read is compared
// with what the bytes at that place hold, and what was read is written back and read again.
#include "fuzz/Check.h"
#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using fuzz::Check;

enum class Kind { Int32, Int64, Float, Bool, String, Count };
/// Floats are kept as their bits, so a NaN compares equal to itself.
using Value = std::variant<std::int32_t, std::int64_t, std::uint32_t, bool, std::string>;

std::optional<Value> Read(protocol::Reader& in, Kind kind) {
    switch (kind) {
    case Kind::Int32:
        return in.ReadInt32();
    case Kind::Int64:
        return in.ReadInt64();
    case Kind::Float:
        if (const auto value = in.ReadFloat()) {
            return std::bit_cast<std::uint32_t>(*value);
        }
        return std::nullopt;
    case Kind::Bool:
        return in.ReadBool();
    case Kind::String:
        return in.ReadString();
    case Kind::Count:
        break;
    }
    return std::nullopt;
}

void Write(protocol::Writer& out, const Value& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                out.WriteInt32(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.WriteInt64(v);
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                out.WriteFloat(std::bit_cast<float>(v));
            } else if constexpr (std::is_same_v<T, bool>) {
                out.WriteBool(v);
            } else {
                out.WriteString(v);
            }
        },
        value);
}

std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::size_t FixedWidth(Kind kind) {
    switch (kind) {
    case Kind::Int64:
        return 8;
    case Kind::Int32:
    case Kind::Float:
        return 4;
    case Kind::Bool:
        return 1;
    case Kind::String: // its length field
    case Kind::Count:
        break;
    }
    return 2;
}

/// What a field of `kind` at `offset` of `payload` holds, and how many bytes it takes; nothing
/// when the payload cannot supply it.
std::optional<std::pair<Value, std::size_t>> Expected(std::span<const std::uint8_t> payload,
                                                      std::size_t offset, Kind kind) {
    const std::size_t left = payload.size() - offset;
    const std::uint8_t* at = payload.data() + offset;
    const std::size_t width = FixedWidth(kind);
    if (left < width) {
        return std::nullopt;
    }
    const std::uint64_t bits = LittleEndian(at, width);
    switch (kind) {
    case Kind::Int32:
        return std::pair{Value(static_cast<std::int32_t>(bits)), width};
    case Kind::Int64:
        return std::pair{Value(static_cast<std::int64_t>(bits)), width};
    case Kind::Float:
        return std::pair{Value(static_cast<std::uint32_t>(bits)), width};
    case Kind::Bool:
        return std::pair{Value(bits == 1), width};
    case Kind::String:
        if (bits >= protocol::MaxStringBytes || left - width < bits) {
            return std::nullopt;
        }
        return std::pair{Value(std::string(reinterpret_cast<const char*>(at + width), bits)),
                         width + bits};
    case Kind::Count:
        break;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t scriptLength = std::min<std::size_t>(data[0] % 32, size - 1);
    std::vector<Kind> script;
    for (std::size_t i = 0; i < scriptLength; ++i) {
        script.push_back(static_cast<Kind>(data[1 + i] % static_cast<int>(Kind::Count)));
    }
    const std::span<const std::uint8_t> payload(data + 1 + scriptLength, size - 1 - scriptLength);
    // A frame's length field cannot announce more.
    if (payload.size() > protocol::MaxPayloadSize) {
        return 0;
    }

    protocol::Reader in(payload);
    std::vector<Value> values;
    // Where the reader stands, and how far the fields read so far reach.
    std::size_t position = 0;
    std::size_t readBytes = 0;
    bool failed = false;
    bool normalised = false;
    for (const Kind kind : script) {
        const std::optional<Value> value = Read(in, kind);
        if (failed) {
            Check(!value && in.Failed(), "after a failure every read fails");
            Check(in.Remaining() == payload.size() - position,
                  "a refused read leaves the reader where it was");
            continue;
        }
        const auto expected = Expected(payload, position, kind);
        if (!expected) {
            Check(!value && in.Failed(), "a field the payload cannot supply is refused");
            Check(!in.Error().empty(), "a refusal says why");
            failed = true;
            position = payload.size() - in.Remaining();
            Check(position <= readBytes + FixedWidth(Kind::String),
                  "a refused field takes at most a string's length bytes");
            continue;
        }
        Check(value == expected->first, "a field reads as the bytes at its place say");
        position += expected->second;
        readBytes = position;
        Check(in.Remaining() == payload.size() - position, "a field takes exactly its bytes");
        normalised = normalised || (kind == Kind::Bool && payload[position - 1] > 1);
        values.push_back(*value);
    }

    // What was read, written in the same order, is the same bytes (a bool byte other than 0 or 1
    // reads as false and is written as 0) and reads back to the same values.
    protocol::Writer out;
    out.Start(std::int16_t{0});
    for (const Value& value : values) {
        Write(out, value);
    }
    Check(out.Finish(), "fields read from one payload fit one frame");
    const std::span<const std::uint8_t> written = out.Message().subspan(protocol::FrameHeaderSize);
    Check(written.size() == readBytes, "written fields are as long as the fields read");
    Check(normalised || readBytes == 0 ||
              std::memcmp(written.data(), payload.data(), readBytes) == 0,
          "written fields are the bytes read");
    protocol::Reader again(written);
    for (std::size_t i = 0; i < values.size(); ++i) {
        Check(Read(again, script[i]) == values[i], "written fields read back the same");
    }
    Check(again.Remaining() == 0 && !again.Failed(), "written fields are read whole");
    return 0;
}
