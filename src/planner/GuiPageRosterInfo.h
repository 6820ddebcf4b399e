#pragma once
// What the detail pages of a hero and a familiar share: one entry of the planner shown with its
// picture and bonus lines, the buttons that include it into the build or leave it out, the veil
// while it is left out, its lock, and browsing to the entries before and after it in ranking
// order. Outside market mode everything can be changed; in market mode there is no lock, and
// without editing neither include nor exclude. The entry and the planner are changed directly;
// totals and code follow through the planner's recompute.
// Ownership: `mPlanner` is the planner page the scene owns and `mEntry` the entry shown, owned by
// that planner's model; neither is owned here.
#include "planner/GuiPageDetail.h"

#include <QPointer>

class RosterEntry;
class RosterPlanner;

class GuiPageRosterInfo : public GuiPageDetail {
public:
    using GuiPageDetail::GuiPageDetail;

    /// Shows `entry` over the planner page; `isCanEdit` and `isForMarket` are the planner's.
    void SelectEntry(RosterEntry* entry, bool isCanEdit, bool isForMarket);
    using GuiPage::Select;
    /// "Details: " and the entry's name.
    QString GetTitleText() override;
    bool HasFixButton() override { return true; }
    /// The planner's title, ". " and the entry's name.
    QString GetFixInfo() override;

    /// The entry after this one in ranking order; past the last, the next button hides.
    void OnNext() override;
    /// The entry before this one; at the first, the previous button hides.
    void OnPrev() override;
    /// The include (true) and exclude (false) buttons.
    void OnVisible(bool isVisible);
    /// The lock toggle.
    void OnLock();

    /// Shows the entry again, and beside the totals what including it would change.
    void Refresh() override;
    /// Nothing: the page previews the entry it shows (PreviewInclusion).
    void PreviewCandidate(int) override {}
    /// Shows entry `candidate` (a ranking position), as the browse buttons would.
    void TakeCandidate(int candidate) override;
    /// The change the include button would make, shown beside the totals while the entry is left
    /// out (nothing once it is in).
    void PreviewInclusion();

    /// The planner the entries belong to; set by the scene.
    RosterPlanner* mPlanner = nullptr;
    RosterEntry* mEntry = nullptr;
    bool mIsForMarket = true;
    QPointer<QWidget> mNotVisibleSlot;
    QPointer<QWidget> mIncludeButton;
    QPointer<QWidget> mExcludeButton;

protected:
    bool HasSubject() const override { return mEntry != nullptr; }
    /// The entry's display name in the loaded language.
    virtual QString EntryName() const = 0;
    /// `entry` as a row of the candidate list.
    virtual Candidate CandidateOf(const RosterEntry& entry) const = 0;
    /// What the page shows of its own entry: name, lines, frame and picture, qualities.
    virtual void ShowEntry() = 0;

private:
    void ShowInclusion();
    void Show(RosterEntry* entry);
};
