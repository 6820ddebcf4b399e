#pragma once
// The offer editor's troops page: the 20 troop counts of the offer, five tiers of infantry,
// ranged, cavalry and siege engines. What the user types never fails: an empty or unreadable
// field stores 0, and counts are clamped to 0..999,999,999.
#include "engine/Singleton.h"
#include "exchange/GuiPageOfferCounts.h"
#include "protocol/messages/MarketOffer.h"

class GuiPageMarketAddArmy
    : public GuiPageOfferCounts<std::int32_t, protocol::messages::ArmyFields.size()>,
      public Singleton<GuiPageMarketAddArmy> {
public:
    GuiPageMarketAddArmy(QWidget* object, EnumPage type)
        : GuiPageOfferCounts(object, type, protocol::messages::ArmyFields) {}

    void Init() override;
    QString GetTitleText() override;

protected:
    std::int32_t Read(const QString& text) const override;
};
