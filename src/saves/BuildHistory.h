#pragma once
// The undo and redo of the player's build: the five planner codes as they stood before each
// change. Every change of a planner is told here; the step is taken once the action that made it
// is over (at the next frame, or before an undo), so one action is one step however many
// recomputes it runs (a filter fill, a load of every planner). A step holds every planner's code
// and going back applies all five. While a planner shows an exchange offer the history reads the
// player's own codes (an offer's edits are no steps) and undo waits. Main thread only.
#include "engine/FrameLoop.h"
#include "saves/model/SavedPlanners.h"

#include <cstddef>
#include <deque>
#include <functional>

class PageRegistry;

class BuildHistory : public engine::Behaviour {
public:
    /// Steps kept back; older ones are let go.
    static constexpr std::size_t kDepth = 100;

    BuildHistory();

    /// From now on the build of `registry`'s planners as it is is the start: nothing to undo or
    /// redo.
    void Reset(const PageRegistry& registry);
    /// A planner changed (or a whole build was loaded).
    void OnChanged();
    /// Takes the step of the last action, if it changed the build.
    void Update() override;
    bool IsActive() const override { return mIsPending; }

    bool CanUndo() const;
    bool CanRedo() const;
    /// The build as it was before the last step (or after the last undone one), all five codes.
    void Undo();
    void Redo();

    /// Applies a whole build (every planner, one recompute); set by the controller.
    std::function<void(const BuildCodes&)> mApply;
    /// Told whenever what can be undone or redone may have changed.
    std::function<void()> mOnStepsChanged;

private:
    /// The player's own code of every planner now.
    BuildCodes Current() const;
    /// Takes a pending step now.
    void Commit();
    /// Goes to the newest build of `from`, the one shown now going to `to`.
    void Step(std::deque<BuildCodes>& from, std::deque<BuildCodes>& to);
    /// Applies `codes` without making a step of it.
    void Restore(const BuildCodes& codes);
    void TellStepsChanged() const;

    const PageRegistry* mRegistry = nullptr;
    BuildCodes mShown;
    std::deque<BuildCodes> mUndo;
    std::deque<BuildCodes> mRedo;
    bool mIsPending = false;
};
