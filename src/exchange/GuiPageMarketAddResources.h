#pragma once
// The offer editor's resources page: food, stone, wood, ore and gold of the offer, as 64-bit
// counts. What the user types never fails: an empty or unreadable field stores 0, and counts are
// clamped to 0..999,999,999,999.
#include "engine/Singleton.h"
#include "exchange/GuiPageOfferCounts.h"

namespace SellerResources {
using protocol::messages::MarketOffer;
/// The resources in the order of their fields on the page.
inline constexpr std::array<std::int64_t MarketOffer::*, 5> Fields = {
    &MarketOffer::mFood, &MarketOffer::mStone, &MarketOffer::mWood, &MarketOffer::mOre,
    &MarketOffer::mGold};
} // namespace SellerResources

class GuiPageMarketAddResources
    : public GuiPageOfferCounts<std::int64_t, SellerResources::Fields.size()>,
      public Singleton<GuiPageMarketAddResources> {
public:
    GuiPageMarketAddResources(QWidget* object, EnumPage type)
        : GuiPageOfferCounts(object, type, SellerResources::Fields) {}

    void Init() override;
    QString GetTitleText() override;

protected:
    std::int64_t Read(const QString& text) const override;
};
