#pragma once
// Device proofs, random tokens and their comparison.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Lower-case hex MD5 of the salt's bytes followed directly by the device id: what a genuine app
/// sends as its device proof.
std::string DeviceProof(std::string_view salt, std::string_view deviceId);

/// `byteCount` bytes from the operating system's random source, as lower-case hex; std::nullopt
/// when the source fails.
std::optional<std::string> RandomHex(std::size_t byteCount);

/// Compares two secrets in time that depends only on their lengths.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace server
