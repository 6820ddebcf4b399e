#pragma once
// The player the planners plan for: the level (1 to 60) and the talent points each level brings.
// Read by every planner and the level slider, set by the slider and the exchange's market mode.
#include <QtGlobal>
#include <array>

struct Player {
    static constexpr qint32 kMaxLevel = 60;
    static inline qint32 sLevel = kMaxLevel;
    /// Talent points available at player level n.
    static const std::array<qint32, kMaxLevel + 1> sLevelPoints;
};
