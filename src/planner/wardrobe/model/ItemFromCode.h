#pragma once
// One slot of a parsed equipment code: the item id and quality, and per socket the jewel, its
// quality and lock; -1 means "not given" (an empty slot, or the global quality).
#include <array>

class Jewel;

struct ItemFromCode {
    int mId = -1;
    int mQuality = -1;
    std::array<Jewel*, 3> mJewels{};
    std::array<int, 3> mJewelsQuality{-1, -1, -1};
    std::array<bool, 3> mJewelsLocked{};
    bool mIsLock = false;
};
