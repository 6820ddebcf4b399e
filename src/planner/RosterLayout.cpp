/*
 * Builds the widgets of the roster planner page, its tiles and its detail page, and leaves showing
 * the entries to other classes. NewRosterPageParts comes first, because its grid is the parent
 * that NewRosterTile needs for each tile. BuildRosterInfoPage prepares the include and exclude
 * buttons and passes them to NewDetailPage, then lays the veil over the frame it gets back.
 */
#include "planner/RosterLayout.h"

#include "planner/GuiPageRosterInfo.h"
#include "planner/PlannerTexts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kTileFrameSize = 72;
constexpr int kTileWidth = 96;
// 72 + 38 = 110: after the frame and the spacing of 3 in NewRosterTile, 35 pixels remain for the
// name.
constexpr int kTileHeight = kTileFrameSize + 38;
constexpr int kTileSpacing = 8;
} // namespace

RosterPageParts NewRosterPageParts(SceneBuilder& scene, QWidget* object, int titleText,
                                   QWidget* top) {
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), titleText));

    auto* stage = new QWidget(object);
    stage->setObjectName("Stage");
    auto* stageColumn = new QVBoxLayout(stage);
    stageColumn->setContentsMargins(12, 10, 12, 10);
    stageColumn->setSpacing(8);
    if (top) {
        top->setParent(stage);
        stageColumn->addWidget(top);
    }
    const ScrollList list = NewScrollList(stage, "TileScroll", "TileRows", QMargins(0, 4, 0, 4), 0);
    auto* grid = new GuiTileGrid(list.mRows, QSize(kTileWidth, kTileHeight), kTileSpacing);
    InsertBeforeStretch(list.mRows, grid);
    // The grid takes all spare height, so a long roster scrolls while the heading, `top` and the
    // button stay in place.
    stageColumn->addWidget(list.mScroll, 1);

    auto* saveMarket = NewButton(stage, "SaveMarketButton");
    scene.Localised(saveMarket, PlannerTexts::SaveToOffer);
    saveMarket->hide();
    stageColumn->addWidget(saveMarket, 0, Qt::AlignRight);
    column->addWidget(stage, 1);
    return {grid, saveMarket};
}

// Makes only the widgets: the tile has no entry until RosterTile::Bind, and Refresh calls the
// functions set there.
void NewRosterTile(GuiTileGrid* grid, RosterTile& tile, std::function<void()> onClick) {
    auto* root = new QWidget(grid);
    root->setObjectName("RosterTile");
    root->setFixedSize(kTileWidth, kTileHeight);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    const FramedPicture frame = NewFramedPicture(root, "TileFrame", kTileFrameSize);
    // Only the frame reacts to clicks, not the name below it.
    Clicked(frame.mFrame, std::move(onClick));
    column->addWidget(frame.mFrame, 0, Qt::AlignHCenter);
    auto* name = NewLabel(root, "TileName", true);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(name, 1);
    tile.mRoot = root;
    tile.mSlot = frame.mFrame;
    tile.mPicture = frame.mPicture;
    tile.mLock = frame.mLock;
    tile.mNotVisible = NewVeil(frame);
    tile.mName = name;
    grid->AddTile(root);
}

void BuildRosterInfoPage(SceneBuilder& scene, GuiPageRosterInfo* page, int qualityCount,
                         QLabel** line) {
    // Made without a parent, because the card that will hold it is created inside NewDetailPage.
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(8);
    auto* include = NewButton(buttons, "IncludeButton");
    scene.Localised(include, PlannerTexts::Include);
    scene.LocalisedToolTip(include, PlannerTexts::IncludeTip);
    Clicked(include, [page] { page->OnVisible(true); });
    auto* exclude = NewButton(buttons, "ExcludeButton");
    scene.Localised(exclude, PlannerTexts::Exclude);
    scene.LocalisedToolTip(exclude, PlannerTexts::ExcludeTip);
    Clicked(exclude, [page] { page->OnVisible(false); });
    row->addWidget(include);
    row->addWidget(exclude);
    row->addStretch(1);
    page->mIncludeButton = include;
    page->mExcludeButton = exclude;
    const FramedPicture frame =
        NewDetailPage(scene, page->Object(), page,
                      {qualityCount, line, buttons, nullptr, [page] { page->OnLock(); }});
    page->mNotVisibleSlot = NewVeil(frame);
}
