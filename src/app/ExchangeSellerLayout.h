#pragma once
// The seller side of the castle exchange: the user's own list, the offer editor with its troops,
// resources and equipment-sets pages, and the help page on selling.
#include "app/ShotList.h"

class ExchangePages;
class GuiPageMarketBuyer;
class GuiPageMarketBuyerView;
class GuiPageMarketSeller;
class SceneBuilder;

/// Builds the seller's pages into `scene` beside the buyer's (`buyer`, the offer page `view`),
/// answering through `pages`, whose seller half they become: the editor and its sub-pages, the
/// help page, and what the user's own list `seller` (made in a list page's frame) has of its own.
/// The planners must be built before them (the editor opens them in market mode).
void BuildExchangeSellerPages(SceneBuilder& scene, ExchangePages& pages, GuiPageMarketBuyer& buyer,
                              GuiPageMarketBuyerView& view, GuiPageMarketSeller& seller);

/// The seller side's review shots: the editor of a new offer and of a filled one, its troops,
/// resources and equipment-sets pages, a refused field and the help page.
void AddExchangeSellerShots(ShotList& shots);
