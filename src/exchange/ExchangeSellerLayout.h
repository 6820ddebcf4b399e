#pragma once
// The seller side of the castle exchange: the user's own list, the offer editor with its troops,
// resources and equipment-sets pages, and the help page on selling.

class ExchangePages;
class GuiPageMarketBuyer;
class GuiPageMarketBuyerView;
class GuiPageMarketSeller;
class LobbySession;
class SceneBuilder;

/// Builds the seller's pages into `scene` beside the buyer's (`buyer`, the offer page `view`),
/// answering through `pages`, whose seller half they become: the editor and its sub-pages, the
/// help page, and what the user's own list `seller` (made in a list page's frame) has of its own.
/// The planners must be built before them (the editor opens them in market mode).
void BuildExchangeSellerPages(SceneBuilder& scene, LobbySession& lobby, ExchangePages& pages,
                              GuiPageMarketBuyer& buyer, GuiPageMarketBuyerView& view,
                              GuiPageMarketSeller& seller);
