#pragma once
// The page of one academy section: its research nodes drawn as a tree of cards (made the first
// time the page shows) with the filter panel beside it. A click on a node opens its detail page
// while editing is allowed; the filter fills this section (and raises what it needs elsewhere).
// The page adds its section's bonuses into the totals of its own recompute; the academy page adds
// every section's in the all-planner one.
// Ownership: `mTree` is a section of the academy page's model and `mCanvas` a widget of this page's
// object (its Qt parent owns it); neither is owned here.
#include "academy/GuiTreeNode.h"
#include "academy/research/AcademyState.h"
#include "academy/research/model/AcademyTree.h"
#include "gui/GuiPageWithFilter.h"

#include <QLabel>
#include <QPointer>
#include <functional>
#include <vector>

class GuiTreeCanvas;

class GuiPageAcademyTree : public GuiPageWithFilter {
public:
    GuiPageAcademyTree(QWidget* object, EnumPage type, AcademyTree* tree,
                       const AcademyState* state);
    ~GuiPageAcademyTree() override;

    /// The page of section `tree`, nullptr when it has none.
    static GuiPageAcademyTree* PageOf(const AcademyTree* tree);

    QString GetTitleText() override;
    bool HasFixButton() override { return true; }
    /// "Academy. " and the section's title.
    QString GetFixInfo() override;
    void Select(GuiPage* _prevPage) override;
    void Unselect(bool _isRealUnselect) override;
    /// Applies this section's part of an academy code.
    void CodeApply(const QString& _codeStr) override;
    void ApplyFilter() override;
    void RecalcProperties(Totals& totals) override;
    /// Names follow the language.
    void Update() override;

    /// After a change of the section's levels: the recompute (the page's own in market mode).
    void ItemsChanged();
    /// The cards show the nodes' levels; nothing before they are made.
    void ItemsUpdateGui();
    /// A click on node `item` of the section: its detail page (with the click sound) while
    /// editing is allowed, else nothing.
    void OnNodeClicked(std::size_t item);

    AcademyTree* mTree;
    const AcademyState* mState;
    /// Makes the cards when the page first shows; set by the scene.
    std::function<void(GuiPageAcademyTree&)> mBuildView;
    /// Opens a node's detail page; set by the scene.
    std::function<void(AcademyItem*)> mOnItemClicked;
    /// One card per node of the section, in its order, and the canvas they stand on.
    std::vector<GuiTreeNode> mNodes;
    GuiTreeCanvas* mCanvas = nullptr;
    QPointer<QLabel> mHeading;

private:
    void ShowNames();

    bool mViewBuilt = false;
    int mNamesLanguage = -1;
};
