/*
 * Formats an offer's troop counts and writes them into the labels by position. The record is only
 * read during Select and not kept, so the page shows the counts as they were when it was opened.
 */
#include "exchange/GuiPageMarketBuyerViewArmy.h"

#include "exchange/ExchangeTexts.h"
#include "exchange/model/MarketItem.h"
#include "localisation/LocalizeManager.h"

void GuiPageMarketBuyerViewArmy::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageMarketBuyerViewArmy::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::Troops);
}

void GuiPageMarketBuyerViewArmy::Select(const MarketItem& record, GuiPage* _prevPage) {
    // The order has to match mArmy: the index is (tier - 1) * 4 plus the troop's place within the
    // tier, so tier 3 cavalry is 2 * 4 + 2 = 10.
    const std::array<QString, kFields> counts = {
        record.GetArmyCountT1Infantry(), record.GetArmyCountT1Ranged(),
        record.GetArmyCountT1Cavalery(), record.GetArmyCountT1SiegeEngine(),
        record.GetArmyCountT2Infantry(), record.GetArmyCountT2Ranged(),
        record.GetArmyCountT2Cavalery(), record.GetArmyCountT2SiegeEngine(),
        record.GetArmyCountT3Infantry(), record.GetArmyCountT3Ranged(),
        record.GetArmyCountT3Cavalery(), record.GetArmyCountT3SiegeEngine(),
        record.GetArmyCountT4Infantry(), record.GetArmyCountT4Ranged(),
        record.GetArmyCountT4Cavalery(), record.GetArmyCountT4SiegeEngine(),
        record.GetArmyCountT5Infantry(), record.GetArmyCountT5Ranged(),
        record.GetArmyCountT5Cavalery(), record.GetArmyCountT5SiegeEngine()};
    for (std::size_t i = 0; i < kFields; ++i) {
        if (mArmy[i]) {
            mArmy[i]->setText(counts[i]);
        }
    }
    GuiPage::Select(_prevPage);
}
