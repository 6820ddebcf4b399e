/*
 * Drives the process-wide frame loop by hand, one frame at a time, and checks what it calls and in
 * which order. Probes register themselves on construction and write their calls into a log, which
 * each test compares as a whole. Hooks inside Start and Update create or destroy probes, or press
 * the back key, in the middle of a frame. The back key tests rely on the input state being latched
 * when a frame begins and cleared when it ends.
 */
#include "engine/FrameLoop.h"

#include "engine/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::FrameLoop;
using engine::Input;

using Log = std::vector<std::string>;

/// A behaviour that writes its Start and Update calls into a shared log and can run an extra step
/// inside either.
class Probe : public engine::Behaviour {
public:
    // Registering here makes construction order the call order. The log is held by reference, so
    // it must outlive the probe.
    Probe(std::string name, Log& log) : mName(std::move(name)), mLog(log) {
        FrameLoop::Instance().Add(this);
    }
    void Start() override {
        // Logged before the hook runs, because the hook may destroy this probe; nothing after the
        // hook touches a member.
        mLog.push_back(mName + ".Start");
        if (mOnStart) {
            mOnStart();
        }
    }
    void Update() override {
        mLog.push_back(mName + ".Update");
        if (mOnUpdate) {
            mOnUpdate();
        }
    }
    bool IsActive() const override { return mActive; }

    std::string mName;
    Log& mLog;
    bool mActive = true;
    std::function<void()> mOnStart;
    std::function<void()> mOnUpdate;
};

void Frame() {
    FrameLoop::Instance().Frame();
}

TEST(FrameLoop, StartsOnceBeforeTheFirstUpdateOfAnActiveFrame) {
    Log log;
    Probe probe("a", log);
    probe.mActive = false;
    Frame();
    EXPECT_TRUE(log.empty());

    probe.mActive = true;
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.Update"}));

    // Going inactive and back must not bring a second Start.
    log.clear();
    probe.mActive = false;
    Frame();
    probe.mActive = true;
    Frame();
    EXPECT_EQ(log, (Log{"a.Update"}));
}

TEST(FrameLoop, RunsBehavioursInRegistrationOrderAndCountsFrames) {
    Log log;
    Probe first("first", log);
    Probe second("second", log);
    // The loop is shared by all tests in the process, so only the difference in the count can be
    // checked.
    const quint64 before = FrameLoop::Instance().FrameCount();
    Frame();
    EXPECT_EQ(log, (Log{"first.Start", "first.Update", "second.Start", "second.Update"}));
    EXPECT_EQ(FrameLoop::Instance().FrameCount(), before + 1);
}

TEST(FrameLoop, ABehaviourRegisteredDuringAFrameJoinsThatFrame) {
    Log log;
    std::unique_ptr<Probe> late;
    Probe first("first", log);
    first.mOnUpdate = [&] {
        // Creates the second probe once only; its constructor registers it while the loop is still
        // going through the frame.
        if (!late) {
            late = std::make_unique<Probe>("late", log);
        }
    };
    Frame();
    EXPECT_EQ(log, (Log{"first.Start", "first.Update", "late.Start", "late.Update"}));
}

TEST(FrameLoop, ABehaviourDestroyedDuringAFrameIsNotCalledAgain) {
    Log log;
    auto earlier = std::make_unique<Probe>("earlier", log);
    Probe killer("killer", log);
    auto later = std::make_unique<Probe>("later", log);
    Probe last("last", log);
    // Removes one probe that has already run in this frame and one still to come. `last` must
    // still get its turn, so the removals may neither skip nor repeat an entry.
    killer.mOnUpdate = [&] {
        earlier.reset();
        later.reset();
    };
    Frame();
    EXPECT_EQ(log, (Log{"earlier.Start", "earlier.Update", "killer.Start", "killer.Update",
                        "last.Start", "last.Update"}));

    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"killer.Update", "last.Update"}));
}

TEST(FrameLoop, ABehaviourDestroyedInItsOwnStartGetsNoUpdate) {
    Log log;
    auto self = std::make_unique<Probe>("self", log);
    Probe after("after", log);
    self->mOnStart = [&] { self.reset(); };
    Frame();
    EXPECT_EQ(log, (Log{"self.Start", "after.Start", "after.Update"}));
}

TEST(FrameLoop, NetworkStepsRunAfterTheBehaviours) {
    auto log = std::make_shared<Log>();
    Probe probe("probe", *log);
    // The loop keeps its steps for the whole process; this one falls silent with the test.
    FrameLoop::Instance().AddNetworkStep([weak = std::weak_ptr<Log>(log)] {
        if (auto alive = weak.lock()) {
            alive->push_back("network");
        }
    });
    Frame();
    EXPECT_EQ(*log, (Log{"probe.Start", "probe.Update", "network"}));
}

/// Reads the back key from inside the frame, the way behaviours see it.
class BackKeyTest : public ::testing::Test {
protected:
    // The first frame uses up the probe's Start, and Clear then drops what it recorded, so each
    // test begins with empty lists.
    BackKeyTest() : mProbe("probe", mLog) {
        mProbe.mOnUpdate = [this] {
            // The order matters: BackKeyDown only looks, the first TakeBackKey consumes the press,
            // and the second shows that nothing is left.
            mSeen.push_back(Input::Instance().BackKeyDown());
            mTaken.push_back(Input::Instance().TakeBackKey());
            mTakenAgain.push_back(Input::Instance().TakeBackKey());
        };
        Frame(); // the probe's first frame
        Clear();
    }
    void Clear() {
        mSeen.clear();
        mTaken.clear();
        mTakenAgain.clear();
    }

    // Must stay ahead of mProbe, which keeps a reference to it; members are built in declaration
    // order and destroyed in reverse.
    Log mLog;
    Probe mProbe;
    std::vector<bool> mSeen;
    std::vector<bool> mTaken;
    std::vector<bool> mTakenAgain;
};

TEST_F(BackKeyTest, APressIsSeenInExactlyTheNextFrameAndTakenOnce) {
    Input::Instance().PressBackKey();
    EXPECT_FALSE(Input::Instance().BackKeyDown()) << "latched only when the frame begins";
    Frame();
    Frame();
    EXPECT_EQ(mSeen, (std::vector<bool>{true, false}));
    EXPECT_EQ(mTaken, (std::vector<bool>{true, false}));
    EXPECT_EQ(mTakenAgain, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Input::Instance().BackKeyDown()) << "cleared when the frame ends";
}

TEST_F(BackKeyTest, TwoPressesBetweenFramesActOnce) {
    Input::Instance().PressBackKey();
    Input::Instance().PressBackKey();
    Frame();
    Frame();
    EXPECT_EQ(mTaken, (std::vector<bool>{true, false}));
}

// The press comes after the latch for the current frame, so it has to wait for the next one and
// must not be lost when this frame ends.
TEST_F(BackKeyTest, APressDuringAFrameIsSeenInTheNextOne) {
    Probe presser("presser", mLog);
    bool pressed = false;
    presser.mOnUpdate = [&] {
        if (!pressed) {
            pressed = true;
            Input::Instance().PressBackKey();
        }
    };
    Frame();
    Frame();
    EXPECT_EQ(mSeen, (std::vector<bool>{false, true}));
}

TEST_F(BackKeyTest, TheKeyFilterTurnsEscapeAndBackIntoTheBackKey) {
    Input::Instance().InstallFilter();
    QWidget target;
    struct KeyCase {
        const char* name;
        int key;
        bool autoRepeat;
        bool isBack;
    };
    // Auto-repeat is refused so that holding Escape counts as one press and not as a stream of
    // them.
    for (const KeyCase& c : {KeyCase{"Escape", Qt::Key_Escape, false, true},
                             KeyCase{"AndroidBack", Qt::Key_Back, false, true},
                             KeyCase{"HeldEscapeRepeating", Qt::Key_Escape, true, false},
                             KeyCase{"OtherKey", Qt::Key_A, false, false}}) {
        SCOPED_TRACE(c.name);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        QCoreApplication::sendEvent(&target, &press);
        // Leaves exactly one entry per case, the one from the frame that follows.
        Clear();
        Frame();
        EXPECT_EQ(mSeen, (std::vector<bool>{c.isBack}));
    }
}

} // namespace
