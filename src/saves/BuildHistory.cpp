/*
 * Turns changes of the planners into undo steps by comparing whole builds. OnChanged only raises a
 * flag; Commit, run from Update or first thing in Step, reads the codes and moves the old mShown
 * to mUndo if they differ. Step trades mShown for the newest build of one stack, and Restore
 * applies that build and reads the result back.
 */
#include "saves/BuildHistory.h"

#include "gui/GuiPageWithFilter.h"
#include "planner/OwnBuild.h"
#include "saves/PlannerCodes.h"

BuildHistory::BuildHistory() {
    engine::FrameLoop::Instance().Add(this);
}

void BuildHistory::Reset(const PageRegistry& registry) {
    mRegistry = &registry;
    mShown = Current();
    mUndo.clear();
    mRedo.clear();
    mIsPending = false;
    TellStepsChanged();
}

BuildCodes BuildHistory::Current() const {
    BuildCodes codes;
    if (!mRegistry) {
        return codes;
    }
    for (const SavedPlannerNames& names : SavedPlanners()) {
        if (const GuiPageWithFilter* planner = PlannerCodes::Find(*mRegistry, names.mPlanner)) {
            CodeOf(codes, names.mPlanner) = OwnBuild::CodeOf(*planner);
        }
    }
    return codes;
}

void BuildHistory::OnChanged() {
    // Without a registry there is no build to compare, so a change before the first Reset leaves
    // nothing pending.
    mIsPending = mRegistry != nullptr;
}

void BuildHistory::Update() {
    Commit();
}

void BuildHistory::Commit() {
    if (!mIsPending) {
        return;
    }
    mIsPending = false;
    BuildCodes now = Current();
    if (now == mShown) {
        return;
    }
    mUndo.push_back(std::move(mShown));
    if (mUndo.size() > kDepth) {
        mUndo.pop_front();
    }
    mShown = std::move(now);
    mRedo.clear();
    TellStepsChanged();
}

bool BuildHistory::CanUndo() const {
    return !mUndo.empty() || mIsPending;
}

bool BuildHistory::CanRedo() const {
    return !mRedo.empty();
}

void BuildHistory::Undo() {
    Step(mUndo, mRedo);
}

void BuildHistory::Redo() {
    Step(mRedo, mUndo);
}

void BuildHistory::Step(std::deque<BuildCodes>& from, std::deque<BuildCodes>& to) {
    // A pending change becomes a step first: Undo then takes back that change, and Redo finds
    // mRedo emptied by it. With A and B in mUndo and C shown, Undo puts C in mRedo and applies B.
    Commit();
    if (from.empty() || OwnBuild::IsAside()) {
        return;
    }
    to.push_back(std::move(mShown));
    const BuildCodes target = std::move(from.back());
    from.pop_back();
    Restore(target);
}

void BuildHistory::Restore(const BuildCodes& codes) {
    if (mApply) {
        mApply(codes);
    }
    // As the planners wrote the codes back, which is what the next change is compared with.
    mShown = Current();
    // Drops changes reported while mApply ran; left pending, they could make CanUndo true with
    // mUndo empty.
    mIsPending = false;
    TellStepsChanged();
}

void BuildHistory::TellStepsChanged() const {
    if (mOnStepsChanged) {
        mOnStepsChanged();
    }
}
