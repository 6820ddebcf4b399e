/*
 * Plugs the resources into the shared counts page: it registers the page, names it and turns each
 * field's text into a 64-bit count through OfferInput.
 */
#include "exchange/GuiPageMarketAddResources.h"

#include "exchange/ExchangeTexts.h"
#include "exchange/model/OfferInput.h"
#include "localisation/LocalizeManager.h"

void GuiPageMarketAddResources::Init() {
    Register(this);
    GuiPage::Init();
}

QString GuiPageMarketAddResources::GetTitleText() {
    return LocalizeManager::GetText(ExchangeTexts::Resources);
}

std::int64_t GuiPageMarketAddResources::Read(const QString& text) const {
    return OfferInput::ReadResource(text);
}
