#pragma once
// The research boost and how research times read. A boost of b percent (0..5000) shortens a time
// of t seconds to trunc(100 / (b + 100) * t), worked out in 32-bit floating point as the game
// does: 100 halves a time, 5000 divides it by 51.
#include <QString>
#include <optional>

/// The boost written in the academy page's field: a decimal in the invariant culture (white
/// space, a sign, a decimal point and an exponent allowed) from 0 to 5000; nothing otherwise.
std::optional<float> ReadResearchBoost(const QString& text);
/// `seconds` shortened by `boost` percent, in whole seconds.
int BoostedTime(int seconds, float boost);
