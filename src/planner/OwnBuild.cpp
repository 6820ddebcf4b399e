/*
 * Holds at most one set-aside build and hands it out, or puts it back, only while its planner's
 * scene object lives. Keep comes before market mode changes anything and Restore after it; the
 * readers in between fall back to the current state when nothing is set aside.
 */
#include "planner/OwnBuild.h"

#include "gui/GuiPageWithFilter.h"
#include "planner/GuiFilterPanel.h"
#include "shell/Player.h"

OwnBuild::Kept* OwnBuild::KeptFor(const GuiPageWithFilter* planner) {
    // Dropped before the pointers are compared: a new planner could have the address of one that
    // is gone.
    if (sKept && !sKept->mPlannerObject) {
        sKept.reset();
    }
    return sKept && sKept->mPlanner == planner ? &*sKept : nullptr;
}

void OwnBuild::Keep(GuiPageWithFilter& planner) {
    if (KeptFor(&planner)) {
        return;
    }
    if (sKept) {
        // Done before the capture below, so the filter and level recorded are the player's own.
        Restore(*sKept->mPlanner);
    }
    sKept = Kept{&planner, planner.mObject, planner.mCodeString, GuiFilterPanel::CurrentFilter(),
                 Player::Current().Level()};
}

void OwnBuild::Restore(GuiPageWithFilter& planner) {
    Kept* kept = KeptFor(&planner);
    if (!kept) {
        return;
    }
    Filter own = std::move(kept->mFilter);
    const QString code = std::move(kept->mCode);
    const int level = kept->mLevel;
    // Cleared before anything is applied, so code called from here on sees no build aside.
    sKept.reset();
    if (GuiFilterPanel::Instance) {
        // Switches changed during the offer stay as they are; only the entries go back.
        own.mSwitches = GuiFilterPanel::CurrentFilter().mSwitches;
        GuiFilterPanel::Instance->SetFilter(own);
    }
    Player::Current().SetLevel(level, LevelChange::Restored);
    planner.CodeApply(code);
}

bool OwnBuild::IsAside() {
    return sKept && sKept->mPlannerObject;
}

QString OwnBuild::CodeOf(const GuiPageWithFilter& planner) {
    const Kept* kept = KeptFor(&planner);
    return kept ? kept->mCode : planner.mCodeString;
}

Filter OwnBuild::FilterOf(const Filter& current) {
    if (!sKept || !sKept->mPlannerObject) {
        return current;
    }
    Filter own = sKept->mFilter;
    own.mSwitches = current.mSwitches;
    return own;
}
