#pragma once
// Byte-vector helpers shared by the protocol tests.

#include <cstdint>
#include <span>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::span<const std::uint8_t> span) {
    return Bytes(span.begin(), span.end());
}
