#pragma once
// Words-table lines of the exchange's seller side: the editor's captions and buttons, the VIP
// drop-down's entries and the help page on selling. The offer's counters are the buyer's
// (ExchangeTexts).
namespace SellerTexts {
constexpr int Description = 317;
constexpr int EquipmentSets = 318;
constexpr int AddSet = 319;
constexpr int NewOffer = 320;
constexpr int Publish = 321;
constexpr int BumpToTop = 322;
constexpr int Delete = 323;
/// The VIP drop-down: entry 0, then "VIP {0}" for the levels from 1.
constexpr int NoVip = 324;
constexpr int VipEntry = 325;
constexpr int EditorTitle = 326;
constexpr int CastleTitle = 327;
constexpr int CastleHelp = 328;
constexpr int DiscardDraft = 405;
constexpr int DraftNote = 415;
/// Short notices of the seller's successes.
constexpr int OfferPublished = 458;
constexpr int OfferBumped = 459;
/// A bump too soon: when the offer can be bumped again ({0} the time left, {1} the clock time).
constexpr int BumpCooldown = 460;
} // namespace SellerTexts
