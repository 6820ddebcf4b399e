#pragma once
// The castle exchange's pages: every player's offers (the buyer list with its left-panel toggle),
// the offer page and its troops page, and the parts the seller's pages share with them (a list
// page's frame, the offer tile). Review shots of the exchange run against a korvana-lobbyd of
// their own (ExchangeShots.h).

#include <QBoxLayout>

class GuiMarketPanel;
class QScrollArea;
class GuiPageMarketItems;
class LobbySession;
class SceneBuilder;

/// Builds the exchange's pages into `scene` and the ExchangePages they answer through; the
/// planners must be built before it (the offer page opens them).
void BuildExchangePages(SceneBuilder& scene, LobbySession& lobby);

/// The frame of a list page: its column, the head row (the heading, then room for the page's own
/// parts, then the switch panel) and the scroll view under it, still without a widget.
struct MarketListFrame {
    QVBoxLayout* mColumn;
    QHBoxLayout* mHead;
    GuiMarketPanel* mPanel;
    QScrollArea* mScroll;
};
/// The frame into `page`'s object, heading `headingText`; sets the page's panel, which lives with
/// the scene.
MarketListFrame NewMarketListFrame(SceneBuilder& scene, GuiPageMarketItems* page, int headingText);

/// What a list page of the exchange is made of.
struct MarketListParts {
    /// The head row: the heading, then room for the page's own parts, then the switch panel.
    QHBoxLayout* mHead;
    GuiMarketPanel* mPanel;
};
/// A list page whose tiles stand in a row of their own (the user's own list): the frame, then the
/// tiles' row in its scroll view with the loading indicator. Sets the page's tile container,
/// viewport, loading indicator, tile template and panel; the panel lives with the scene.
MarketListParts NewMarketListPage(SceneBuilder& scene, GuiPageMarketItems* page, int headingText);
