#pragma once
// What the detail pages of items, jewels, heroes and familiars share: the head with the framed
// picture, name, quality toggles (where the planner has qualities) and lock, the bonus lines, the
// browse buttons, the candidate list, and texts that follow a language change while the page shows.
#include "gui/GuiPage.h"
#include "planner/GuiBonusList.h"
#include "planner/GuiCandidateList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <vector>

class QualityHelper;

class GuiPageDetail : public GuiPage {
public:
    using GuiPage::GuiPage;

    /// Browse buttons: the next and the previous candidate in ranking order.
    virtual void OnNext() = 0;
    virtual void OnPrev() = 0;
    /// A quality toggle changed (a page of a planner without qualities has none).
    virtual void OnQuality(const QualityHelper&) {}
    /// Shows what the page shows now again.
    virtual void Refresh() = 0;
    /// The player highlighted candidate `candidate` of the list (a position in Candidates()).
    virtual void PreviewCandidate(int candidate) = 0;
    /// The player took candidate `candidate` of the list: the page shows it as the browse buttons
    /// would.
    virtual void TakeCandidate(int candidate) = 0;

    /// The back key; the texts follow a language change.
    void Update() override;
    bool ShowsTotals() override { return true; }
    /// Leaving the page takes its change preview away.
    void Unselect(bool _isRealUnselect) override;

    bool mIsCanEdit = false;
    /// Shows the page's title (the frame's title bar is for help pages).
    QPointer<QLabel> mHeading;
    QPointer<QLabel> mName;
    std::unique_ptr<GuiBonusList> mBonuses;
    std::unique_ptr<GuiCandidateList> mCandidates;
    /// The quality frame and the picture in it.
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mItemSlot;
    QPointer<QAbstractButton> mLock;
    /// Quality toggles, index = quality.
    std::vector<QPointer<QAbstractButton>> mQuality;
    QPointer<QWidget> mQualityRoot;
    QPointer<QWidget> mButtonPrev;
    QPointer<QWidget> mButtonNext;

protected:
    /// Whether the page has something to show (it has been selected once).
    virtual bool HasSubject() const = 0;
    /// Refresh calls this: the texts are those of the loaded language.
    void MarkTextsCurrent();
    /// The slot's candidates in ranking order and the one the page shows (-1 for none) into the
    /// candidate list; Refresh calls it.
    void ShowCandidates(std::vector<Candidate> candidates, int current);

private:
    int mTextLanguage = -1;
};
