#pragma once
// The castle exchange's pages: every player's offers (the buyer list with its left-panel toggle),
// the offer page and its troops page, and the parts the seller's pages share with them (a list
// page's frame, the offer tile). Review shots of the exchange run against a korvana-lobbyd of
// their own (ExchangeShots.h).

#include <QBoxLayout>

class GuiMarketPanel;
class GuiPageMarketItems;
class LobbySession;
class SceneBuilder;

/// Builds the exchange's pages into `scene` and the ExchangePages they answer through; the
/// planners must be built before it (the offer page opens them).
void BuildExchangePages(SceneBuilder& scene, LobbySession& lobby);

/// What a list page of the exchange is made of.
struct MarketListParts {
    /// The head row: the heading, then room for the page's own parts, then the switch panel.
    QHBoxLayout* mHead;
    GuiMarketPanel* mPanel;
};
/// The frame every list page has, into `page`'s object: heading `headingText` and the switch
/// panel (buyer and seller toggles) on top, then the tiles' row in a horizontal scroll view with
/// the loading indicator. Sets the page's tile container, viewport, loading indicator, tile
/// template and panel; the panel lives with the scene.
MarketListParts NewMarketListPage(SceneBuilder& scene, GuiPageMarketItems* page, int headingText);
