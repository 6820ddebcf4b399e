#pragma once
// The seller side of the castle exchange: the user's own list, the offer editor with its troops,
// resources and equipment-sets pages, and the help page on selling.
#include "app/ShotList.h"

class ExchangePages;
class GuiPageMarketBuyer;
class GuiPageMarketBuyerView;
class SceneBuilder;

/// Builds the seller's pages into `scene` beside the buyer's (`buyer`, the offer page `view`),
/// answering through `pages`, whose seller half they become; the planners must be built before
/// them (the editor opens them in market mode).
void BuildExchangeSellerPages(SceneBuilder& scene, ExchangePages& pages, GuiPageMarketBuyer& buyer,
                              GuiPageMarketBuyerView& view);

/// The seller side's review shots: the editor of a new offer and of a filled one, its troops,
/// resources and equipment-sets pages, a refused field and the help page.
void AddExchangeSellerShots(ShotList& shots);
