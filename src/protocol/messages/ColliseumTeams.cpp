/*
 * Encodes the arena question and its answer. The answer carries no count: its list runs until a
 * team of 0, so `Write` refuses such a team inside the list and `Read` collects counters until it
 * meets one.
 */
#include "protocol/messages/ColliseumTeams.h"

namespace protocol::messages {

bool ColliseumTeamsRequest::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt64(enemy);
    out.WriteBool(isNotDonate);
    return out.Finish();
}

std::optional<ColliseumTeamsRequest> ColliseumTeamsRequest::Read(Reader& in) {
    const auto readEnemy = in.ReadInt64();
    const auto readNotDonate = in.ReadBool();
    if (!readEnemy || !readNotDonate) {
        return std::nullopt;
    }
    return ColliseumTeamsRequest{*readEnemy, *readNotDonate};
}

bool ColliseumTeamsReply::Write(Writer& out) const {
    out.Start(Type);
    out.WriteInt64(enemy);
    for (const CounterLineup& counter : counters) {
        if (counter.team == 0) {
            // Left unfinished, the writer holds no message to send.
            return false;
        }
        out.WriteInt64(counter.team);
        out.WriteInt32(counter.likes);
        out.WriteInt32(counter.dislikes);
    }
    // The closing 0 stands alone, without votes: two counters make a payload of 8 + 2 x 16 + 8 =
    // 48 bytes.
    out.WriteInt64(0);
    return out.Finish();
}

std::optional<ColliseumTeamsReply> ColliseumTeamsReply::Read(Reader& in) {
    ColliseumTeamsReply reply;
    const auto readEnemy = in.ReadInt64();
    if (!readEnemy) {
        return std::nullopt;
    }
    reply.enemy = *readEnemy;
    // Each pass consumes bytes or returns, so a payload without the closing 0 runs out and fails
    // instead of looping on.
    for (;;) {
        const auto readTeam = in.ReadInt64();
        if (!readTeam) {
            return std::nullopt;
        }
        if (*readTeam == 0) {
            return reply;
        }
        const auto readLikes = in.ReadInt32();
        const auto readDislikes = in.ReadInt32();
        if (!readLikes || !readDislikes) {
            return std::nullopt;
        }
        reply.counters.push_back({*readTeam, *readLikes, *readDislikes});
    }
}

} // namespace protocol::messages
