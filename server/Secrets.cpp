/*
 * Hashes a salt and device id into a hex proof, draws random hex strings, and compares secrets
 * without stopping at the first difference.
 */
#include "server/Secrets.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <sys/random.h>
#include <vector>

namespace server {

namespace {

std::string Hex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex(count * 2, '0');
    for (std::size_t i = 0; i < count; ++i) {
        // The high half of the byte comes first, so 0x3F becomes "3f".
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return hex;
}

} // namespace

std::string DeviceProof(std::string_view salt, std::string_view deviceId) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()));
    md5_update(&context, deviceId.size(), reinterpret_cast<const std::uint8_t*>(deviceId.data()));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::optional<std::string> RandomHex(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is already filled and gives up only on other failures.
    while (filled < byteCount) {
        const ssize_t got = getrandom(bytes.data() + filled, byteCount - filled, 0);
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(got);
    }
    return Hex(bytes.data(), bytes.size());
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, because memeql_sec reads a.size() bytes from both buffers.
    return a.size() == b.size() && memeql_sec(a.data(), b.data(), a.size()) != 0;
}

} // namespace server
