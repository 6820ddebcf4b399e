#pragma once
// The player the planners plan for: the level (1 to 60) and the talent points each level brings.
// One player at a time: the controller owns the app's (the scene creates it), korvana-build its
// own; Current() is that one. The level changes only through SetLevel, which tells every
// listener (the level sliders, the controller that re-ranks the planner shown). Main thread only.
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <vector>

/// Why the level changed: the player chose it (a slider), or it came back with a build (market
/// mode, a restored build), whose own code is applied right after and must not be re-ranked.
enum class LevelChange { Invalid, Chosen, Restored };

class Player {
public:
    static constexpr qint32 kMaxLevel = 60;
    /// Talent points available at player level n (a constant, so the command-line tools read it
    /// without the app's shell).
    static constexpr std::array<qint32, kMaxLevel + 1> sLevelPoints{
        0,   0,   1,   2,   4,   6,   8,   10,  12,  14,  17,  20,  23,  26,  29,  32,
        35,  38,  41,  44,  48,  52,  56,  60,  64,  68,  72,  76,  80,  84,  89,  94,
        99,  104, 109, 114, 119, 124, 129, 134, 140, 146, 152, 158, 164, 170, 176, 182,
        188, 194, 201, 208, 215, 222, 229, 237, 245, 253, 261, 269, 278};

    /// Becomes the current player until it is destroyed.
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The current player; while none exists (a model test), a level-60 one of its own.
    static Player& Current();

    qint32 Level() const { return mLevel; }
    /// Sets the level, kept within 1..60; each listener hears of a change (not of the same level).
    void SetLevel(qint32 level, LevelChange why);
    /// Talent points the level gives.
    qint32 TalentPoints() const { return sLevelPoints[static_cast<std::size_t>(mLevel)]; }

    using Listener = std::function<void(qint32 level, LevelChange why)>;
    /// `listener` hears every change of the level while the returned handle lives.
    [[nodiscard]] std::shared_ptr<void> Listen(Listener listener);

private:
    qint32 mLevel = kMaxLevel;
    std::vector<std::weak_ptr<Listener>> mListeners;
    Player* mPrevious = nullptr;
};
