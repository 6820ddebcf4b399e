/*
 * Gives the shared counts page its troops title and instance, and reads typed counts through
 * OfferInput::ReadTroops, which sets the stored value.
 */
#include "exchange/GuiPageMarketAddArmy.h"

#include "exchange/ExchangeTexts.h"
#include "exchange/model/OfferInput.h"
#include "localisation/LocalizeManager.h"

void GuiPageMarketAddArmy::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageMarketAddArmy::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::Troops);
}

std::int32_t GuiPageMarketAddArmy::Read(const QString& text) const {
    return OfferInput::ReadTroops(text);
}
