#pragma once
// A player's correction of one research level's data.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace protocol::messages {

/// A research node a corrected level needs, and the level that node must hold. A node is named by
/// its section page (`EnumPage` number) and its name id.
struct AcademyItemFixPrerequisite {
    std::int32_t pageType = 0;
    std::int32_t nameId = 0;
    std::int32_t level = 0;

    bool operator==(const AcademyItemFixPrerequisite&) const = default;
};

/// App to server, never answered: the node, the index c of its corrected level (the record of level
/// c + 1), and that level's record as the player typed it:
///
///     pageType, nameId, levelIndex, value (float), academyLevel, food, stone, wood, ore, gold,
///     archaicTomes, anima, might, time, n, n x (pageType, nameId, level), technolabes
///
/// every field 32-bit, the time in seconds. Level 1 of node 0 on the economy page (3) with value
/// 2.5, food 900, one prerequisite (page 3, node 1, level 2) and everything else 0 is 4C 00 80 00,
/// 03 00 00 00, 00 00 00 00, 00 00 00 00, 00 00 20 40, 00 00 00 00, 84 03 00 00, then eight times
/// 00 00 00 00, 01 00 00 00, 03 00 00 00, 01 00 00 00, 02 00 00 00, 00 00 00 00.
struct AcademyItemFixRequest {
    static constexpr EnumRpc Type = EnumRpc::AcademyItemFix;
    /// The prerequisite slots of the correction form: the most prerequisites a correction carries.
    static constexpr std::int32_t PrerequisiteSlots = 4;

    std::int32_t pageType = 0;
    std::int32_t nameId = 0;
    std::int32_t levelIndex = 0;
    float value = 0.0f;
    std::int32_t academyLevel = 0;
    std::int32_t food = 0;
    std::int32_t stone = 0;
    std::int32_t wood = 0;
    std::int32_t ore = 0;
    std::int32_t gold = 0;
    std::int32_t archaicTomes = 0;
    std::int32_t anima = 0;
    std::int32_t might = 0;
    std::int32_t timeSeconds = 0;
    std::vector<AcademyItemFixPrerequisite> prerequisites{};
    std::int32_t technolabes = 0;

    /// False, with nothing to send, when the prerequisites do not fit one frame.
    bool Write(Writer& out) const;
    /// std::nullopt, with `in` failed, when a field is missing or the prerequisite count is
    /// negative. Any other count the payload holds is read; how many the server takes is its own
    /// rule. Bytes after the technolabes are left unread.
    static std::optional<AcademyItemFixRequest> Read(Reader& in);

    /// Field by field, the value by its bits, as the wire carries it: a NaN equals itself.
    bool operator==(const AcademyItemFixRequest& other) const;
};

} // namespace protocol::messages
