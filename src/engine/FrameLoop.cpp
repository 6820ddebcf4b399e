#include "engine/FrameLoop.h"

#include "engine/Input.h"

#include <algorithm>

namespace engine {

Behaviour::~Behaviour() {
    FrameLoop::Instance().Remove(this);
}

FrameLoop& FrameLoop::Instance() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::Add(Behaviour* behaviour) {
    mBehaviours.push_back(behaviour);
}

void FrameLoop::Remove(Behaviour* behaviour) {
    // A behaviour may be destroyed inside a frame (tiles recreated by a reply): blank its entry now
    // and compact after the frame so the running loop's indices stay valid.
    for (auto& entry : mBehaviours) {
        if (entry == behaviour) {
            entry = nullptr;
            mRemovedDuringFrame = true;
        }
    }
}

void FrameLoop::AddNetworkStep(std::function<void()> step) {
    mNetworkSteps.push_back(std::move(step));
}

void FrameLoop::Frame() {
    Input::Instance().BeginFrame();
    // Index loop: a behaviour may register others while the frame runs; they join this frame.
    for (std::size_t i = 0; i < mBehaviours.size(); ++i) {
        Behaviour* behaviour = mBehaviours[i];
        if (!behaviour || (behaviour->mStarted && behaviour->mStartOnly) ||
            !behaviour->IsActive()) {
            continue;
        }
        if (!behaviour->mStarted) {
            behaviour->mStarted = true;
            behaviour->Start();
            if (mBehaviours[i] != behaviour) {
                continue;
            }
        }
        behaviour->Update();
    }
    for (const auto& step : mNetworkSteps) {
        step();
    }
    Input::Instance().EndFrame();
    if (mRemovedDuringFrame) {
        std::erase(mBehaviours, nullptr);
        mRemovedDuringFrame = false;
    }
    ++mFrameCount;
}

FrameLoop::FrameLoop() {
    mTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&mTimer, &QTimer::timeout, this, [this] { Frame(); });
}

void FrameLoop::StartTimer(int intervalMs) {
    mTimer.start(intervalMs);
}

void FrameLoop::StopTimer() {
    mTimer.stop();
}

} // namespace engine
