#pragma once
// The talent planner: the two talent trees drawn as node cards with their links, the points in
// use beside the points the player level gives, the player-level slider and the filter panel
// beside it. The filter spends the points on the talents that match it; a click on a talent opens
// its detail page. The page adds the talents' values into the totals and writes its state as the
// talent code (mCodeString) on every recompute. The rules are those of the talent trees the page
// owns; the page shows them and forwards clicks.
// Ownership: `mLevelSlider` is a helper the scene keeps; not owned here.
#include "academy/GuiTreeNode.h"
#include "academy/talents/model/TalentTrees.h"
#include "engine/Singleton.h"
#include "gui/GuiPageWithFilter.h"
#include "lobby/GuiPageFix.h"

#include <QLabel>
#include <QPointer>
#include <functional>
#include <vector>

class GuiLevelSlider;
class GuiTreeCanvas;

class GuiPageTalents : public GuiPageWithFilter, public Singleton<GuiPageTalents> {
public:
    using GuiPageWithFilter::GuiPageWithFilter;

    /// Subscribes the page to its trees, shows them with every level 0.
    void Init() override;
    /// Applies a talent code (see TalentTrees::CodeApply); one that does not read changes nothing.
    void CodeApply(const QString& _codeStr) override;
    QString GetTitleText() override;
    QString GetSaveLoadPrefix() override { return QStringLiteral("ST_"); }
    bool IsNotSaveLoad() override { return false; }
    bool HasFixButton() override { return true; }
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
    void Select(GuiPage* _prevPage) override;
    /// The talents page has no page behind it: asks whether to leave the app.
    void SelectPrevPage() override;
    /// Names follow the language.
    void Update() override;
    void ApplyFilter() override;
    void RecalcProperties(Totals& totals) override;
    /// The player level changed while the page shows: the trees start again when they held any
    /// points.
    void OnLevelChanged() override;

    void ResetTalents();
    /// A click on a talent: its detail page.
    void OnTalentClicked(std::size_t talent);

    TalentTrees mModel;
    /// One card per talent, in the trees' content order; set by the scene.
    std::vector<GuiTreeNode> mNodes;
    /// The canvas of each tree and, per talent, its tree; set by the scene.
    std::vector<GuiTreeCanvas*> mCanvases;
    std::vector<std::size_t> mTreeOf;
    /// Per talent, its place among its tree's nodes (the canvas's numbering).
    std::vector<std::size_t> mPlaceInTree;
    QPointer<QLabel> mTalentPoints;
    GuiLevelSlider* mLevelSlider = nullptr;
    /// Opens a talent's detail page; set by the scene.
    std::function<void(Talent*)> mOnTalentClicked;

private:
    /// After every change of the trees: the cards, the points and the totals.
    void TalentChanged();
    void ShowNode(std::size_t talent) const;
    void ShowPoints() const;
    void ShowNames();

    int mNamesLanguage = -1;
};
