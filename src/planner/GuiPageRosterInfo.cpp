/*
 * Shows one roster entry at a time and hands inclusion and lock changes to mPlanner, which
 * recomputes. Selecting, browsing and taking a candidate each set mEntry and run Refresh, which
 * redraws the page, refills the candidate list and renews the build preview. Refresh and the
 * buttons dereference mPlanner and mEntry, so the planner must be set and SelectEntry called
 * first.
 */
#include "planner/GuiPageRosterInfo.h"

#include "gui/GuiWindow.h"
#include "lobby/GuiPageFix.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/DetailWidgets.h"
#include "planner/RosterPlanner.h"
#include "planner/model/RosterEntry.h"

using detail_widgets::SetCheckedSilently;
using detail_widgets::SetShown;

void GuiPageRosterInfo::SelectEntry(RosterEntry* entry, bool isCanEdit, bool isForMarket) {
    mIsCanEdit = isCanEdit;
    mIsForMarket = isForMarket;
    mEntry = entry;
    Refresh();
    GuiPage::Select(mPlanner->PlannerPage());
}

QString GuiPageRosterInfo::GetTitleText() {
    return LocalizeManager::GetText(32, mEntry ? EntryName() : QString());
}

QString GuiPageRosterInfo::GetFixInfo() {
    const EnumPage page = mPrevPage ? mPrevPage->mType : EnumPage::None;
    const QString planner = mPrevPage ? mPrevPage->GetTitleText() : QString();
    if (!mEntry) {
        return GuiPageFix::About(page, planner);
    }
    return GuiPageFix::About(page, mEntry->mId, planner + QStringLiteral(". ") + EntryName());
}

void GuiPageRosterInfo::Refresh() {
    MarkTextsCurrent();
    if (mHeading) {
        LocalizeManager::FixArabic(mHeading, GetTitleText());
    }
    ShowEntry();
    ShowInclusion();
    SetShown(mLock, !mIsForMarket);
    SetCheckedSilently(mLock, mEntry->mLocked);
    // Both buttons come back on each Refresh, because OnNext and OnPrev hide one only after a
    // press finds no neighbour.
    SetShown(mButtonPrev, true);
    SetShown(mButtonNext, true);
    if (GuiWindow::Instance) {
        GuiWindow::Instance->OnTitleChanged();
    }
    std::vector<Candidate> candidates;
    // Relies on EntryAt giving null past the last entry. Rows follow ranking positions, so
    // mIdInArray marks the current row and TakeCandidate can pass a row straight back to EntryAt.
    for (int position = 0; const RosterEntry* entry = mPlanner->EntryAt(position); ++position) {
        candidates.push_back(CandidateOf(*entry));
    }
    ShowCandidates(std::move(candidates), mEntry->mIdInArray);
    PreviewInclusion();
}

void GuiPageRosterInfo::TakeCandidate(int candidate) {
    if (RosterEntry* entry = mPlanner->EntryAt(candidate)) {
        Show(entry);
    }
}

void GuiPageRosterInfo::PreviewInclusion() {
    const std::optional<SavedPlanner> planner =
        SavedPlannerOfPrefix(mPlanner->PlannerPage()->GetSaveLoadPrefix());
    // An included entry is taken already: there is no change to show.
    if (!planner || mEntry->mIsVisible || (mIsForMarket && !mIsCanEdit)) {
        // Otherwise the preview of an entry shown earlier would stay beside the totals.
        BuildPreview::Clear();
        return;
    }
    const int id = mEntry->mId;
    // The change finds its entry by id in the copied models; setting mEntry visible here would
    // alter the real build.
    BuildPreview::Show({*planner,
                        [planner, id](BuildModels& copy) {
                            if (RosterEntry* same = copy.RosterEntryOf(*planner, id)) {
                                same->SetVisible(true);
                            }
                        }},
                       EntryName());
}

void GuiPageRosterInfo::ShowInclusion() {
    const bool canChoose = !mIsForMarket || mIsCanEdit;
    SetShown(mNotVisibleSlot, !mEntry->mIsVisible);
    SetShown(mIncludeButton, canChoose && !mEntry->mIsVisible);
    SetShown(mExcludeButton, canChoose && mEntry->mIsVisible);
}

void GuiPageRosterInfo::Show(RosterEntry* entry) {
    mEntry = entry;
    Refresh();
}

void GuiPageRosterInfo::OnNext() {
    if (RosterEntry* next = mPlanner->EntryAt(mEntry->mIdInArray + 1)) {
        Show(next);
    } else {
        SetShown(mButtonNext, false);
    }
}

void GuiPageRosterInfo::OnPrev() {
    // At position 0 this asks for -1, and a null answer hides the button.
    if (RosterEntry* previous = mPlanner->EntryAt(mEntry->mIdInArray - 1)) {
        Show(previous);
    } else {
        SetShown(mButtonPrev, false);
    }
}

void GuiPageRosterInfo::OnVisible(bool isVisible) {
    // The planner moves included entries to the front when it is next selected, so browsing
    // continues from the same position.
    mPlanner->OnEntryVisible(*mEntry, isVisible);
    ShowInclusion();
    PreviewInclusion();
}

void GuiPageRosterInfo::OnLock() {
    if (mLock) {
        mEntry->SetLocked(mLock->isChecked());
        mPlanner->OnEntryEdited();
    }
}
