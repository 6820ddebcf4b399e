#pragma once
// The detail page of one research node: its picture, name and levels, the bonus it gives now and
// at the next level, and for the next level its costs in the short form, its research time
// shortened by the boost, the academy level and the research it needs (red while not met). The
// slider sets the level (a raise is refused while the next level is blocked); the unlock button
// raises what the next level needs, the unlock-max button takes the node to its top level with
// everything it needs; the correction button (shown with the next level) opens the research
// correction form on it. Opened over the node's section page.
// Ownership: `mItem` is the node shown, an entry of the academy page's model; not owned here.
#include "academy/GuiTreeNode.h"
#include "academy/research/AcademyState.h"
#include "academy/research/GuiResearchCosts.h"
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <functional>
#include <vector>

class AcademyItem;

class GuiPageAcademyItemInfo : public GuiPage, public Singleton<GuiPageAcademyItemInfo> {
public:
    using GuiPage::GuiPage;

    void Init() override;
    bool HasFixButton() override { return true; }
    bool ShowsTotals() override { return true; }
    /// The section page's correction subject, ". " and the node's name.
    QString GetFixInfo() override;
    /// "Details: " and the node's name.
    QString GetTitleText() override;
    void Unselect(bool _isRealUnselect) override;
    /// The texts follow the language.
    void Update() override;

    /// Shown again as it was left (a page opened over it went back): the totals panel is offered
    /// again as on opening.
    void Select(GuiPage* _prevPage) override;
    /// Shows `item` over its section page.
    void Select(AcademyItem* item);
    /// The slider moved.
    void OnItemLevelChanged();
    /// The slider is dragged to `level`: the totals show what taking it would change.
    void PreviewLevel(int level);
    void OnUnlock();
    void OnUnlockMax();
    /// Opens the research correction form on the node's next level, over this page.
    void OnFixAcademyItem();
    /// The levels changed: shows the node as it now is (`isReal`: a change made here, which its
    /// section pages recompute).
    void OnLevelChanged(bool isReal);

    // Scene objects and references, set by the scene.
    const AcademyState* mState = nullptr;
    QPointer<QLabel> mHeading;
    GuiTreeNode mCard;
    QPointer<QWidget> mUnlockButton;
    QPointer<QWidget> mUnlockMaxButton;
    /// The bonus held now (hidden at level 0).
    QPointer<QWidget> mBonusRoot;
    QPointer<QLabel> mParam;
    QPointer<QLabel> mValue;
    /// The next level's block: its number, bonus, costs and requirements.
    QPointer<QWidget> mCurLevelRoot;
    QPointer<QLabel> mLevel;
    QPointer<QLabel> mParamNext;
    QPointer<QLabel> mValueNext;
    /// Opens the research correction form; part of the next level's block.
    QPointer<QWidget> mFixAcademyItemButton;
    GuiResearchCosts mCosts;
    /// Shown instead of the next level's block at the top level.
    QPointer<QWidget> mTopLevel;
    /// The requirement lines in use come first; the template makes one more.
    std::vector<QPointer<QLabel>> mDependencesTexts;
    std::function<QLabel*()> mDependenceTemplate;
    QPointer<QSlider> mSlider;

    AcademyItem* mItem = nullptr;

private:
    void UpdateGui();
    void ShowBonus(QLabel* param, QLabel* value, float bonus) const;
    void ShowRequirements();
    /// The next requirement line, made when every one is in use.
    QLabel* GetDependence();
    void ResetDependences();
    /// The section pages of `touched` recompute.
    void PagesChanged(const std::vector<const class AcademyTree*>& touched) const;

    bool mIsEdit = false;
    std::size_t mDependencesCount = 0;
    int mTextsLanguage = -1;
};
