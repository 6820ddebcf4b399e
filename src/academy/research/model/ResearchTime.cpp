/*
 * Reads the boost text into a checked percentage and shortens a research time by it.
 */
#include "academy/research/model/ResearchTime.h"

#include "engine/NumberFormat.h"

#include <cmath>

namespace {
constexpr float kMaxBoost = 5000.0f;
} // namespace

std::optional<float> ReadResearchBoost(const QString& text) {
    const std::optional<double> value = engine::ParseInvariantDouble(text);
    if (!value || *value < 0.0 || *value > kMaxBoost) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

int BoostedTime(int seconds, float boost) {
    // A boost of 100 gives a share of 0.5, so 3601 seconds become 1800.
    const float share = 100.0f / (boost + 100.0f);
    return static_cast<int>(std::trunc(share * static_cast<float>(seconds)));
}
