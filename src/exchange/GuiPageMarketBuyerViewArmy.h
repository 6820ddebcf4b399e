#pragma once
// One offer's troops: each tier's infantry, ranged, cavalry and siege engines in the short count
// form. Opened from the offer page. Main thread only.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <QPointer>
#include <array>

class MarketItem;

class GuiPageMarketBuyerViewArmy : public GuiPage, public Singleton<GuiPageMarketBuyerViewArmy> {
public:
    /// Troop fields in the order of the offer record: tier by tier, infantry, ranged, cavalry,
    /// siege engines.
    static constexpr std::size_t kFields = 20;

    using GuiPage::GuiPage;

    void Init() override;
    QString GetTitleText() override;
    /// Shows `record`'s troops over `_prevPage`.
    void Select(const MarketItem& record, GuiPage* _prevPage);
    using GuiPage::Select;

    /// mArmyT1Infantry ... mArmyT5SiegeEngine; set by the scene.
    std::array<QPointer<QLabel>, kFields> mArmy;
};
