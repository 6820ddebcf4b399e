/*
 * Registers the first castle page initialised as the instance and supplies its localised title.
 */
#include "exchange/GuiPageCastle.h"

#include "exchange/SellerTexts.h"
#include "localisation/LocalizeManager.h"

void GuiPageCastle::Init() {
    if (Instance) {
        return;
    }
    Register(this);
    GuiPage::Init();
}

QString GuiPageCastle::GetTitleText() {
    return LocalizeManager::GetText(SellerTexts::CastleTitle);
}
