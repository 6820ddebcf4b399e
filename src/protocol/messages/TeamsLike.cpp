/*
 * Puts a vote on the wire as 18 bytes of payload, two 64-bit masks and then two one-byte flags,
 * and reads it back in that order.
 */
#include "protocol/messages/TeamsLike.h"

namespace protocol::messages {

bool TeamsLike::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt64(enemy);
    out.WriteInt64(team);
    out.WriteBool(isDonate);
    out.WriteBool(isLike);
    return out.Finish();
}

std::optional<TeamsLike> TeamsLike::Read(Reader& in) {
    const auto readEnemy = in.ReadInt64();
    const auto readTeam = in.ReadInt64();
    const auto readDonate = in.ReadBool();
    const auto readLike = in.ReadBool();
    // Checked once after the four reads, so no half-filled vote is returned.
    if (!readEnemy || !readTeam || !readDonate || !readLike) {
        return std::nullopt;
    }
    return TeamsLike{*readEnemy, *readTeam, *readDonate, *readLike};
}

} // namespace protocol::messages
