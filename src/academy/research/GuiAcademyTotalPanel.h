#pragma once
// The panel at the edge of the academy pages that sums what the planned research costs: for every
// node of every section, the levels between its baseline (the levels the player already owns)
// and its current level. Resources, anima, might, archaic tomes, technolabes, the highest academy
// level needed and the research time shortened by the boost. Its reset takes the current levels
// as the new baseline. It slides in and out; one panel for every academy page. Main thread only.
#include "academy/research/AcademyState.h"
#include "academy/research/GuiResearchCosts.h"
#include "engine/FrameLoop.h"
#include "engine/Singleton.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <vector>

class GuiAcademyTotalPanel : public engine::Behaviour, public Singleton<GuiAcademyTotalPanel> {
public:
    GuiAcademyTotalPanel();

    /// Hidden at its hidden position, no slide, disabled.
    void Init();
    /// The panel is offered (its open buttons show while it is hidden); `isInteractible` lets its
    /// close button show.
    void SetEnable(bool isInteractible);
    /// Neither the panel nor its open buttons show.
    void SetDisable();
    void Show(bool animated);
    void Hide(bool animated);
    /// Sums the planned research again and shows it.
    void UpdateTotal();
    /// The reset button: asks first, since the baselines it replaces cannot be had back.
    void AskReset();
    /// The current levels become the baseline; every field hides.
    void Reset();

    /// The slide.
    void Update() override;
    bool IsActive() const override;

    bool IsShown() const { return mIsShow; }
    bool IsSliding() const { return mTime != -1; }

    // Scene references, set by the scene before Init().
    const AcademyState* mState = nullptr;
    QPointer<QWidget> mTransform;
    /// The panel stands over the right edge of this widget's height (the pages' area).
    QPointer<QWidget> mAlongside;
    QPointer<QWidget> mCloseButton;
    /// One on each academy page's head; they show together.
    std::vector<QPointer<QWidget>> mOpenButtons;
    GuiResearchCosts mCosts;
    QPointer<QWidget> mAcademyLevelRoot;
    QPointer<QLabel> mAcademyLevel;
    /// Room between the panel and the window's right edge.
    int mMargin = 16;
    qint64 mAnimateTime = 250;

    /// The accumulator.
    AcademyItemLevel mLevel;
    QPoint mHidePos;
    QPoint mShowPos;
    float mTimeParam = 0.0f;
    bool mIsShow = false;
    bool mIsInteractible = false;
    qint64 mTime = -1;
    /// The language the academy level line was written in.
    int mTextsLanguage = -1;

private:
    /// The panel's height and its two positions, from where the pages stand now.
    void Place();
    void UpdateTotalPrivate();
    /// Puts the panel at `position`, given as in a left-to-right window.
    void MoveTo(const QPoint& position);
    void SetOpenButtonsShown(bool shown) const;
    void StartSlide(bool shown);
    void Settle(bool shown);
};
