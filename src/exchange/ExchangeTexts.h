#pragma once
// Words-table lines of the exchange's own captions (the titles and messages the exchange shares
// with the rest of the app are named where they are used).
namespace ExchangeTexts {
constexpr int BuyerTitle = 43;
constexpr int SellerTitle = 29;
constexpr int Busy = 11;
constexpr int Loading = 11;
constexpr int Troops = 120;
constexpr int Equipment = 115;
constexpr int Heroes = 116;
constexpr int Familiars = 117;
constexpr int Academy = 119;
/// "Tier {0}".
constexpr int Tier = 202;
constexpr int Might = 204;
constexpr int Infantry = 213;
constexpr int Ranged = 214;
constexpr int Cavalry = 215;
constexpr int SiegeEngines = 216;
constexpr int Food = 259;
constexpr int Stone = 260;
constexpr int Wood = 261;
constexpr int Ore = 262;
constexpr int Gold = 263;
constexpr int ArchaicTomes = 266;
constexpr int Price = 287;
constexpr int Vip = 288;
constexpr int Gems = 289;
constexpr int Stars = 290;
constexpr int Guarantor = 291;
constexpr int Expired = 292;
constexpr int ExpiresIn = 293;
constexpr int AllOffers = 294;
constexpr int OfferTitle = 295;
constexpr int OfferNumber = 296;
constexpr int SellerText = 297;
constexpr int Resources = 298;
constexpr int NewOffers = 299;
constexpr int NoOffers = 300;
// The buyer's sort drop-down, in the order of OfferSort.
constexpr int SortNewest = 580;
constexpr int SortPriceLowest = 581;
constexpr int SortPriceHighest = 582;
constexpr int SortMightHighest = 583;
// Placeholders of the buyer's filter fields.
constexpr int PriceFrom = 584;
constexpr int PriceTo = 585;
constexpr int MightAtLeast = 586;
/// "Filtered among {0} loaded offers".
constexpr int FilteredAmong = 587;
/// "Sorted among {0} loaded offers".
constexpr int SortedAmong = 588;
/// One offer taken out of the row because the exchange no longer has it.
constexpr int OfferGone = 589;
/// "{0} offers ..." taken out of the row because the exchange no longer has them.
constexpr int OffersGone = 590;
/// Tooltip of the news button.
constexpr int ShowNewest = 591;
} // namespace ExchangeTexts
