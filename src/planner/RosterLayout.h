#pragma once
// The parts the heroes and familiars layouts share: their planner page (a heading, an optional
// row at the top, the tiles in a scrolling grid, the save-to-offer button) and their detail page
// (the detail page with the buttons that include and exclude the entry and the veil over its
// picture).
#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "planner/GuiTileGrid.h"
#include "planner/PlannerWidgets.h"
#include "planner/RosterTile.h"

#include <QLabel>
#include <memory>

class GuiPageRosterInfo;
class GuiPageWithFilter;

/// The page object's parts built by NewRosterPageParts.
struct RosterPageParts {
    GuiTileGrid* mGrid;
    QPushButton* mSaveMarket;
};
/// Into `object`: the heading (words line `titleText`), `top` (when given), the scrolling tile
/// grid and the save-to-offer button (hidden).
RosterPageParts NewRosterPageParts(SceneBuilder& scene, QWidget* object, int titleText,
                                   QWidget* top);
/// One tile in `grid`: the framed picture with lock badge and veil over the name; `tile` gets its
/// widgets, `onClick` runs on a click.
void NewRosterTile(GuiTileGrid* grid, RosterTile& tile, std::function<void()> onClick);

/// Builds the planner page `page` into its object: the parts above and a tile per entry of its
/// model (content loaded), a click opening the entry's detail page.
template <class Page>
void BuildRosterPage(SceneBuilder& scene, Page* page, int titleText, QWidget* top) {
    const RosterPageParts parts = NewRosterPageParts(scene, page->Object(), titleText, top);
    page->mGrid = parts.mGrid;
    page->mSaveMarket = parts.mSaveMarket;
    Clicked(parts.mSaveMarket, [page] { page->OnSaveMarket(); });
    for (std::size_t k = 0; k < page->mModel.mEntries.size(); ++k) {
        page->mTiles.push_back(std::make_unique<RosterTile>());
        RosterTile* tile = page->mTiles.back().get();
        NewRosterTile(parts.mGrid, *tile, [page, tile] { page->OnTileSelected(*tile); });
    }
    KeepClearOfFilterPanel(scene, page->Object());
}

/// The detail page `page` into its object with `qualityCount` quality toggles and, when given,
/// the line under the name; the include and exclude buttons stand under the lock.
void BuildRosterInfoPage(SceneBuilder& scene, GuiPageRosterInfo* page, int qualityCount,
                         QLabel** line);
