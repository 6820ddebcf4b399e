/*
 * Builds the widgets of the academy's pages and wires them to their page objects: the section
 * list, a tree page for each section, the detail page of one research and the sliding panel of
 * planned costs. BuildAcademyPages drives it and the order matters: the content is loaded first,
 * then the panel, then the page heads that register their buttons with it, then the section
 * buttons, and last the section pages that attach to those buttons. The pages and the panel share
 * the state held by GuiPageAcademy. A click on a section opens its tree, and a click on a node
 * there selects the research on the detail page. The trees' cards and the detail page are built on
 * demand.
 */
#include "academy/research/AcademyLayout.h"

#include "academy/AcademyTexts.h"
#include "academy/GuiTreeCanvas.h"
#include "academy/TreeWidgets.h"
#include "academy/research/GuiAcademyTotalPanel.h"
#include "academy/research/GuiPageAcademy.h"
#include "academy/research/GuiPageAcademyItemInfo.h"
#include "academy/research/GuiPageAcademyTree.h"
#include "academy/research/model/AcademyContent.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/WindowTexts.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/LobbyTexts.h"
#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"
#include "planner/BuildTotals.h"
#include "planner/GuiFilterPanel.h"
#include "planner/Pictures.h"
#include "planner/PlannerTexts.h"
#include "planner/PlannerWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
// Sizes in pixels, except kSectionColumns, which counts the buttons in a row.
constexpr int kPanelWidth = 330;
constexpr int kCostIcon = 22;
constexpr int kSectionColumns = 2;
constexpr int kSectionIcon = 36;

/// The head of an academy page: its heading and the button that opens the costs panel.
QLabel* NewAcademyHead(SceneBuilder& scene, QWidget* page, QVBoxLayout* column,
                       GuiAcademyTotalPanel* panel) {
    // The heading is returned without a text, because the pages fill it differently: the academy
    // page with a fixed line, the others through their mHeading.
    auto* head = new QHBoxLayout();
    auto* heading = NewLabel(page, "PageHeading");
    head->addWidget(heading, 1);
    auto* open = NewButton(page, "ResearchCostsButton");
    scene.Localised(open, AcademyTexts::ResearchCosts);
    Clicked(open, [panel] { panel->Show(true); });
    open->hide();
    head->addWidget(open, 0, Qt::AlignVCenter);
    column->addLayout(head);
    // One panel serves the heads of several pages, so it keeps a list of their buttons. They start
    // hidden, and the panel can reach them together through this list.
    panel->mOpenButtons.push_back(open);
    return heading;
}

/// A cost's field under `parent`: its icon, its name (`named`; else the name is the tooltip) and
/// its count.
void NewCostField(SceneBuilder& scene, QWidget* parent, QGridLayout* grid, int cost, bool named,
                  GuiResearchCosts& costs) {
    auto* field = new QWidget(parent);
    field->setObjectName("ResearchCostField");
    auto* line = new QHBoxLayout(field);
    line->setContentsMargins(6, 3, 8, 3);
    line->setSpacing(6);
    auto* icon = new QLabel(field);
    icon->setFixedSize(kCostIcon, kCostIcon);
    // `cost` doubles as the enum value, the offset of the name in the words table and the index
    // into mFields and mValues, so these orders must stay the same.
    pictures::ShowPicture(icon,
                          GuiResearchCosts::PictureOf(static_cast<GuiResearchCosts::Cost>(cost)));
    line->addWidget(icon);
    if (named) {
        line->addWidget(scene.Localised(NewLabel(field, "ResearchCostName", true),
                                        AcademyTexts::CostName(cost)),
                        1);
    } else {
        scene.LocalisedToolTip(field, AcademyTexts::CostName(cost));
    }
    auto* value = NewNumberLabel(field, "ResearchCostValue");
    // The spare width goes to the name when there is one, else to the count.
    line->addWidget(value, named ? 0 : 1);
    // Fills the grid row by row: with 3 columns, cost 7 lands in row 2, column 1; with 1 column it
    // lands in row 7.
    grid->addWidget(field, cost / costs.mColumns, cost % costs.mColumns);
    costs.mFields[static_cast<std::size_t>(cost)] = field;
    costs.mValues[static_cast<std::size_t>(cost)] = value;
}

/// Every cost field in a grid of `columns` (the fields shown close up as they change).
QGridLayout* NewCostGrid(SceneBuilder& scene, QWidget* parent, GuiResearchCosts& costs, int columns,
                         bool named) {
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Must be set before the loop: NewCostField divides by mColumns to place its field. The grid
    // and its owner are kept so that the fields can be laid out again later.
    costs.mGrid = grid;
    costs.mGridOwner = parent;
    costs.mColumns = columns;
    for (int cost = 0; cost < GuiResearchCosts::Count; ++cost) {
        NewCostField(scene, parent, grid, cost, named, costs);
    }
    return grid;
}

// Makes the panel that lists the costs of the planned research, with the academy level and the
// reset button below. Its widget is a child of `root` and belongs to no page layout, so it can
// slide over or beside whichever page shows. It starts hidden; the buttons made by NewAcademyHead
// show it.
GuiAcademyTotalPanel* BuildTotalPanel(SceneBuilder& scene, GuiPageAcademy* academy, QWidget* root,
                                      QWidget* pageArea) {
    // The scene owns the panel object, so the raw pointer may be captured by the click handlers
    // here and in the page heads.
    auto* panel = scene.Keep(std::make_unique<GuiAcademyTotalPanel>());
    auto* object = new QWidget(root);
    object->setObjectName("AcademyTotalPanel");
    object->setAttribute(Qt::WA_StyledBackground);
    // No layout manages this widget, so it needs an explicit size; the height is the window's at
    // the time of building.
    object->resize(kPanelWidth, root->height());
    object->hide();
    auto* content = new QWidget(object);
    // The widgets below are created under `object`, but adding them to this layout makes them
    // children of `content`.
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* head = new QHBoxLayout();
    head->addWidget(
        scene.Localised(NewLabel(object, "PanelTitle", true), AcademyTexts::PlannedResearch), 1);
    // It points to the window's edge the panel slides out to.
    QPushButton* close = NewBrowseButton(object, true);
    close->setObjectName("PanelCloseButton");
    close->setFixedSize(ScreenMetrics::Current().mPanelButtonSize,
                        ScreenMetrics::Current().mPanelButtonSize);
    scene.LocalisedToolTip(close, WindowTexts::CloseTip);
    Clicked(close, [panel] { panel->Hide(true); });
    head->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(head);
    // One cost to a row with its name written out, unlike the compact grid of the detail page.
    column->addLayout(NewCostGrid(scene, object, panel->mCosts, 1, true));
    auto* levelRoot = new QWidget(object);
    auto* levelRow = new QHBoxLayout(levelRoot);
    levelRow->setContentsMargins(6, 3, 6, 3);
    auto* level = NewLabel(levelRoot, "PanelAcademyLevel");
    levelRow->addWidget(level);
    column->addWidget(levelRoot);
    column->addStretch(1);
    auto* reset = NewButton(object, "PanelResetButton");
    scene.Localised(reset, AcademyTexts::ResetPlanned);
    scene.LocalisedToolTip(reset, AcademyTexts::ResetPlannedTip);
    Clicked(reset, [panel] { panel->AskReset(); });
    column->addWidget(reset);
    FillScrollingWhenCompact(object, content);

    // Panel and state point at each other: the panel reads the plan from the state, and pages that
    // hold the state reach the panel through mTotalPanel, set below.
    panel->mState = &academy->mState;
    panel->mTransform = object;
    panel->mAlongside = pageArea;
    panel->mCloseButton = close;
    panel->mAcademyLevelRoot = levelRoot;
    panel->mAcademyLevel = level;
    academy->mState.mTotalPanel = panel;
    return panel;
}

/// The section buttons of the academy page, two to a row.
void BuildSectionButtons(SceneBuilder& scene, QWidget* object, QVBoxLayout* column,
                         GuiPageAcademy* academy) {
    // Button k stands for section k of the model. BuildSectionPages later attaches its page to the
    // same index, so both must go through Trees() in the same order.
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const std::vector<AcademyTree*>& trees = academy->mModel.Trees();
    // Sized before the loop, which then fills the entries by index.
    academy->mButtons.resize(trees.size());
    for (std::size_t k = 0; k < trees.size(); ++k) {
        auto* button = NewButton(object, "SectionButton");
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(10, 4, 12, 4);
        row->setSpacing(10);
        auto* icon = new QLabel(button);
        icon->setFixedSize(kSectionIcon, kSectionIcon);
        // Picture, caption and marker let the mouse through, so the whole button reacts to hover
        // and click.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A section has no picture of its own and borrows the one of its first top research; a
        // section without any keeps an empty icon.
        if (!trees[k]->mTopItems.empty()) {
            pictures::ShowPicture(icon, ResearchPictureName(trees[k]->mTopItems.front()->mPicture));
        }
        row->addWidget(icon);
        auto* caption = NewLabel(button, "SectionCaption", true);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(scene.Localised(caption, trees[k]->mTitleId), 1);
        auto* marker = NewLabel(button, "SectionMarker");
        marker->setText(QStringLiteral("●"));
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Keeps its place in the button's row but stays hidden until the code holding mCounterRoot
        // shows it.
        marker->hide();
        row->addWidget(marker);
        // Captures the index by value, as `k` changes with the loop.
        Clicked(button, [academy, k] { academy->OnSelectTree(k); });
        // With two columns, section 5 goes to row 2, column 1.
        grid->addWidget(button, static_cast<int>(k) / kSectionColumns,
                        static_cast<int>(k) % kSectionColumns);
        academy->mButtons[k].mObject = button;
        academy->mButtons[k].mCounterRoot = marker;
    }
    column->addLayout(grid);
}

// Adds the row at the foot of the academy page: the research boost typed by hand or taken from the
// build, and the button that saves to an offer. The field and the save button are handed to the
// page, which reads and shows them; the button that takes the boost from the build needs no such
// link.
void BuildBoostRow(SceneBuilder& scene, QWidget* object, QVBoxLayout* column,
                   GuiPageAcademy* academy) {
    auto* box = new QWidget(object);
    box->setObjectName("ResearchBoostRow");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    row->addWidget(
        scene.Localised(NewLabel(box, "ResearchBoostCaption"), AcademyTexts::ResearchBoost));
    auto* field = new QLineEdit(box);
    field->setObjectName("ResearchBoostField");
    field->setFixedWidth(110);
    // Keeps the number reading from left to right in right-to-left languages too.
    field->setLayoutDirection(Qt::LeftToRight);
    // Fires on Enter or when the field loses focus, not at each key, so a half-typed number is not
    // taken.
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [academy] { academy->OnResearchBoost(); });
    row->addWidget(field);
    auto* fromBuild = NewButton(box, "BoostFromBuildButton");
    scene.Localised(fromBuild, AcademyTexts::BoostFromBuild);
    scene.LocalisedToolTip(fromBuild, AcademyTexts::BoostFromBuildTip);
    Clicked(fromBuild, [academy] { academy->OnBoostFromBuild(); });
    row->addWidget(fromBuild);
    row->addStretch(1);
    auto* saveMarket = NewButton(box, "SaveMarketButton");
    scene.Localised(saveMarket, PlannerTexts::SaveToOffer);
    Clicked(saveMarket, [academy] { academy->OnSaveMarket(); });
    // Hidden at first; the page shows it through mSaveMarket.
    saveMarket->hide();
    row->addWidget(saveMarket);
    column->addWidget(box);
    academy->mResearchBoostField = field;
    academy->mSaveMarket = saveMarket;
}

/// The cards of a section page, made when it first shows: the section's nodes drawn under their
/// parents.
void BuildTreeView(GuiPageAcademyTree& page, QWidget* ground) {
    // Items, cards, parents and mNodes share one index, and so do the clicks: OnNodeClicked(k)
    // means items[k].
    const std::vector<AcademyItem*>& items = page.mTree->Items();
    auto* canvas = new GuiTreeCanvas(ground);
    InsertBeforeStretch(ground, canvas);
    page.mCanvas = canvas;
    std::vector<QWidget*> cards;
    // -1 marks a top node, and stays for items that no other item lists as a child.
    std::vector<int> parents(items.size(), -1);
    // Sized once up front, so the reference `node` taken in the loop stays valid.
    page.mNodes.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        // The content lists children, but the canvas wants each node's parent, so the lists are
        // turned round here. A null child, or one that is not in this section, is skipped.
        for (const AcademyItem* child : items[k]->mChildrens) {
            const auto at = std::find(items.begin(), items.end(), child);
            // The first parent found keeps the child, since a card has one place on the tree. If
            // items 0 and 1 both list item 4, parents[4] becomes 0 and the second link is not
            // drawn.
            if (child && at != items.end() &&
                parents[static_cast<std::size_t>(at - items.begin())] < 0) {
                parents[static_cast<std::size_t>(at - items.begin())] = static_cast<int>(k);
            }
        }
        GuiTreeNode& node = page.mNodes[k];
        node = NewTreeNodeCard(canvas);
        node.SetPicture(ResearchPictureName(items[k]->mPicture));
        GuiPageAcademyTree* pagePointer = &page;
        // Silent in a read-only offer: the page sounds the click only when the node opens.
        QObject::connect(node.mObject, &QAbstractButton::clicked, node.mObject,
                         [pagePointer, k] { pagePointer->OnNodeClicked(k); });
        cards.push_back(node.mObject);
    }
    // Runs after the loop because a parent may be recorded before the child's card exists. The
    // canvas expects a parent to stand earlier than its children, an order that has to come from
    // Items().
    canvas->Arrange(cards, parents, kTreeCardSize, kTreeCardGap);
}

// Builds the page that shows one research at a time: its level, its bonus, then the cost, bonus
// and requirements of the next level, and the slider and unlock buttons below. One page serves the
// nodes of all sections, so nothing here depends on a particular research; Select hands it the one
// to show. The widgets that change with it are stored in the page's fields.
GuiPageAcademyItemInfo* BuildItemInfo(SceneBuilder& scene, GuiPageAcademy* academy,
                                      GuiAcademyTotalPanel* panel) {
    auto* object = scene.NewPage("AcademyItemInfoPage");
    auto* page =
        scene.AddPage(std::make_unique<GuiPageAcademyItemInfo>(object, EnumPage::AcademyItemInfo));
    page->mState = &academy->mState;
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    page->mHeading = NewAcademyHead(scene, object, column, panel);
    // This card's mObject is null, as the head of a detail page is not clickable.
    page->mCard = NewNodeDetailCard(object, column);

    auto* bonus = new QWidget(object);
    bonus->setObjectName("NodeBonusRow");
    auto* bonusRow = new QHBoxLayout(bonus);
    bonusRow->setContentsMargins(14, 8, 14, 8);
    page->mParam = NewLabel(bonus, "BonusName", true);
    page->mValue = NewNumberLabel(bonus, "BonusValue");
    bonusRow->addWidget(page->mParam, 1);
    bonusRow->addWidget(page->mValue);
    column->addWidget(bonus);
    page->mBonusRoot = bonus;

    auto* next = new QWidget(object);
    next->setObjectName("NextLevel");
    auto* nextColumn = new QVBoxLayout(next);
    nextColumn->setContentsMargins(14, 8, 14, 10);
    nextColumn->setSpacing(6);
    auto* nextHead = new QHBoxLayout();
    page->mLevel = NewLabel(next, "NextLevelTitle");
    nextHead->addWidget(page->mLevel);
    nextHead->addSpacing(12);
    page->mParamNext = NewLabel(next, "BonusName", true);
    page->mValueNext = NewNumberLabel(next, "BonusValue");
    nextHead->addWidget(page->mParamNext, 1);
    nextHead->addWidget(page->mValueNext);
    // Inside the next level's block, so it hides with it at the top level.
    auto* correct = NewButton(next, "ResetButton");
    scene.Localised(correct, LobbyTexts::CorrectLevel);
    Clicked(correct, [page] { page->OnFixAcademyItem(); });
    nextHead->addSpacing(12);
    nextHead->addWidget(correct);
    page->mFixAcademyItemButton = correct;
    nextColumn->addLayout(nextHead);
    auto* body = new QHBoxLayout();
    body->setSpacing(18);
    // Costs and requirements share the width 3 to 2. With three columns there is no room for
    // names, so they become tooltips.
    body->addLayout(NewCostGrid(scene, next, page->mCosts, 3, false), 3);
    auto* needs = new QVBoxLayout();
    needs->setSpacing(2);
    needs->addWidget(
        scene.Localised(NewLabel(next, "RequirementsTitle"), AcademyTexts::Requirements));
    // One requirement label exists from the start; further ones come from mDependenceTemplate when
    // a research needs more.
    auto* firstNeed = NewLabel(next, "Requirement", true);
    needs->addWidget(firstNeed);
    page->mDependencesTexts.push_back(firstNeed);
    // Called later by the page, once for each further label. It relies on the stretch added below
    // being the last item of `needs`.
    page->mDependenceTemplate = [next, needs] {
        auto* line = NewLabel(next, "Requirement", true);
        // Inserts before the closing stretch, so the labels stay together at the top: with title,
        // one label and stretch the count is 3, and the new label goes to index 2.
        needs->insertWidget(needs->count() - 1, line);
        return line;
    };
    needs->addStretch(1);
    body->addLayout(needs, 2);
    nextColumn->addLayout(body);
    column->addWidget(next);
    // Hiding this one widget removes the next level's costs, bonus, requirements and correction
    // button together.
    page->mCurLevelRoot = next;

    auto* top = scene.Localised(NewLabel(object, "TopLevelText"), AcademyTexts::TopLevel);
    // Starts hidden, as it is the text for a research that has no next level.
    top->hide();
    column->addWidget(top);
    page->mTopLevel = top;

    auto* actions = new QHBoxLayout();
    auto* sliderRoot = new QWidget(object);
    sliderRoot->setObjectName("LevelSlider");
    auto* sliderRow = new QHBoxLayout(sliderRoot);
    sliderRow->setContentsMargins(12, 6, 12, 6);
    QSlider* slider = NewSlider(sliderRoot, 0, 1);
    // Qt emits valueChanged for changes made by code as well as by the user, so setting the slider
    // from the page also ends in OnItemLevelChanged unless signals are blocked.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [page](int) { page->OnItemLevelChanged(); });
    BuildPreview::WhileDragged(slider, [page](int level) { page->PreviewLevel(level); });
    sliderRow->addWidget(slider, 1);
    actions->addWidget(sliderRoot, 1);
    auto* unlock = NewButton(object, "UnlockButton");
    scene.Localised(unlock, AcademyTexts::Unlock);
    Clicked(unlock, [page] { page->OnUnlock(); });
    actions->addWidget(unlock);
    auto* unlockMax = NewButton(object, "UnlockMaxButton");
    scene.Localised(unlockMax, AcademyTexts::UnlockMax);
    Clicked(unlockMax, [page] { page->OnUnlockMax(); });
    actions->addWidget(unlockMax);
    column->addLayout(actions);
    column->addStretch(1);
    // Stored after the connections, which is fine as long as nothing moves the slider during
    // building.
    page->mSlider = slider;
    page->mUnlockButton = unlock;
    page->mUnlockMaxButton = unlockMax;
    return page;
}

// Makes one tree page for each section and ties it to the section's button. BuildSectionButtons
// must have run before, since it gives mButtons its size. Only the frame is built here: the head
// and an empty scrolling ground.
void BuildSectionPages(SceneBuilder& scene, GuiPageAcademy* academy, GuiAcademyTotalPanel* panel) {
    for (std::size_t k = 0; k < academy->mModel.Trees().size(); ++k) {
        AcademyTree* tree = academy->mModel.Trees()[k];
        auto* object = scene.NewPage("AcademyTreePage");
        // A section's type is used directly as its page id, so the two enumerations must agree on
        // the numbers.
        auto* page = scene.AddPage(std::make_unique<GuiPageAcademyTree>(
            object, static_cast<EnumPage>(tree->mType), tree, &academy->mState));
        auto* column = new QVBoxLayout(object);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        page->mHeading = NewAcademyHead(scene, object, column, panel);
        auto* stage = new QWidget(object);
        stage->setObjectName("Stage");
        auto* stageColumn = new QVBoxLayout(stage);
        stageColumn->setContentsMargins(0, 0, 0, 0);
        QWidget* ground = NewTreeGround(stage, stageColumn);
        column->addWidget(stage, 1);
        // Keeps the ground for later: the page calls this with itself when its cards are needed,
        // which spares the start-up from building the nodes of every section.
        page->mBuildView = [ground](GuiPageAcademyTree& built) { BuildTreeView(built, ground); };
        // The detail page is looked up at the click and not captured, because it is built on
        // demand and may not exist yet.
        page->mOnItemClicked = [](AcademyItem* item) {
            GuiPageAcademyItemInfo::Need()->Select(item);
        };
        KeepClearOfFilterPanel(scene, object);
        academy->mButtons[k].mPage = page;
    }
}
} // namespace

// Entry point for the academy's pages. `totals` and `scene` are captured by reference in callbacks
// that run later, so both must outlive the pages.
void BuildAcademyPages(SceneBuilder& scene, BuildTotals& totals) {
    auto* object = scene.NewPage("AcademyPage");
    auto* academy = scene.AddPage(std::make_unique<GuiPageAcademy>(object, EnumPage::Academy));
    scene.Registry().AddPlanner(academy, PlannerOrder::Research);
    // Comes before any widget is built: the buttons and the section pages are made from the
    // sections in the model.
    LoadResearchContent(academy->mModel);
    // The one line the app writes for its content: a research whose children list misses one.
    academy->mModel.mOnMissingChild = [](const AcademyItem& item) {
        QTextStream(stderr) << LocalizeManager::GetAcademyItem(item.mNameId) << '\n';
    };
    // A callback and not a number, so the page gets the build's latest totals whenever it asks.
    academy->mResearchSpeedTotal = [&totals] { return totals.LastTotals().Value(1); };
    // Needed before the first head, because NewAcademyHead adds its button to the panel's list.
    GuiAcademyTotalPanel* panel = BuildTotalPanel(scene, academy, scene.Window(), scene.PageArea());

    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    scene.Localised(NewAcademyHead(scene, object, column, panel), 91);
    column->addWidget(
        scene.Localised(NewLabel(object, "EmptyHint", true), AcademyTexts::PickSection));
    BuildSectionButtons(scene, object, column, academy);
    // Takes the free height, so the boost row sits at the bottom of the page.
    column->addStretch(1);
    BuildBoostRow(scene, object, column, academy);

    // Registers how to build the detail page and leaves the building for its first use.
    scene.Later<GuiPageAcademyItemInfo>(
        [&scene, academy, panel] { return BuildItemInfo(scene, academy, panel); });
    // Has to follow BuildSectionButtons, whose entries receive the pages made here.
    BuildSectionPages(scene, academy, panel);
    KeepClearOfFilterPanel(scene, object);
    scene.AddPageButton(WindowTexts::Academy, academy);
}
