/*
 * Keeps track of the current player and tells listeners about level changes. Players nest: a new
 * one covers the previous one until it is destroyed.
 */
#include "shell/Player.h"

#include <algorithm>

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
    // Its constructor makes it current, so later calls return it through the check above.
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
    // The strong copies keep each listener alive for this round even if its handle is dropped
    // meanwhile.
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

// The list holds only a weak pointer, so the returned handle is the sole owner.
std::shared_ptr<void> Player::Listen(Listener listener) {
    auto held = std::make_shared<Listener>(std::move(listener));
    mListeners.push_back(held);
    return held;
}
