#include "shell/Player.h"

#include <algorithm>

const std::array<qint32, Player::kMaxLevel + 1> Player::sLevelPoints{
    0,   0,   1,   2,   4,   6,   8,   10,  12,  14,  17,  20,  23,  26,  29,  32,
    35,  38,  41,  44,  48,  52,  56,  60,  64,  68,  72,  76,  80,  84,  89,  94,
    99,  104, 109, 114, 119, 124, 129, 134, 140, 146, 152, 158, 164, 170, 176, 182,
    188, 194, 201, 208, 215, 222, 229, 237, 245, 253, 261, 269, 278};

namespace {
Player* sCurrent = nullptr;
} // namespace

Player::Player() : mPrevious(sCurrent) {
    sCurrent = this;
}

Player::~Player() {
    if (sCurrent == this) {
        sCurrent = mPrevious;
    }
}

Player& Player::Current() {
    if (sCurrent) {
        return *sCurrent;
    }
    static Player standIn;
    return standIn;
}

void Player::SetLevel(qint32 level, LevelChange why) {
    level = std::clamp(level, 1, kMaxLevel);
    if (level == mLevel) {
        return;
    }
    mLevel = level;
    // A listener may go (or add another) while it hears: walk a copy.
    std::vector<std::shared_ptr<Listener>> live;
    for (const std::weak_ptr<Listener>& weak : mListeners) {
        if (std::shared_ptr<Listener> listener = weak.lock()) {
            live.push_back(std::move(listener));
        }
    }
    std::erase_if(mListeners, [](const std::weak_ptr<Listener>& weak) { return weak.expired(); });
    for (const std::shared_ptr<Listener>& listener : live) {
        (*listener)(mLevel, why);
    }
}

std::shared_ptr<void> Player::Listen(Listener listener) {
    auto held = std::make_shared<Listener>(std::move(listener));
    mListeners.push_back(held);
    return held;
}
