#pragma once
// The per-frame contract of the app, in one documented order. Frame() does, in this order:
//   1. latch input: the back key "went down in this frame" if it was pressed since the last frame;
//   2. for every registered behaviour, in registration order, that is active: Start() once (its
//      first frame), then Update();
//   3. the network steps (lobby transports delivering events and replies on this thread);
//   4. clear the per-frame input.
// The app drives Frame() from a 16 ms timer; tests call it by hand to step time.
// Main thread only.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace engine {

/// Something that takes part in the frame loop. Not owned by the loop.
class Behaviour {
public:
    virtual ~Behaviour();
    /// Called once, before the first Update, in the first frame in which the behaviour is active.
    virtual void Start() {}
    /// Called every frame while the behaviour is active.
    virtual void Update() {}
    /// Whether Start/Update run this frame; widget-bound behaviours answer "is my widget shown".
    virtual bool IsActive() const { return true; }

protected:
    /// A behaviour whose work is all in Start() says so, and the loop stops visiting it once it
    /// has started (most fixed labels are such behaviours).
    void SetStartOnly() { mStartOnly = true; }

private:
    friend class FrameLoop;
    bool mStarted = false;
    bool mStartOnly = false;
};

class FrameLoop : public QObject {
public:
    static FrameLoop& Instance();

    /// Registers `behaviour` (not owned). It is removed automatically when destroyed.
    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    /// Adds a step that runs after the behaviours in every frame (the network layer's poll).
    void AddNetworkStep(std::function<void()> step);

    /// Runs one frame (see the order above).
    void Frame();
    /// Number of frames run so far.
    quint64 FrameCount() const { return mFrameCount; }

    /// Drives Frame() from a timer every `intervalMs` milliseconds.
    void StartTimer(int intervalMs = 16);
    void StopTimer();

private:
    FrameLoop();
    std::vector<Behaviour*> mBehaviours;
    std::vector<std::function<void()>> mNetworkSteps;
    QTimer mTimer;
    quint64 mFrameCount = 0;
    bool mRemovedDuringFrame = false;
};

} // namespace engine
