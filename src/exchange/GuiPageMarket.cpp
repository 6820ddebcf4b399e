/*
 * Ties the switch panel to the page's selection: Select shows it after the base's work, with
 * IsSellerList choosing the toggle, and Unselect hides it.
 */
#include "exchange/GuiPageMarket.h"

#include "exchange/GuiMarketPanel.h"

void GuiPageMarket::Init() {
    if (mPanel) {
        mPanel->Hide();
    }
    GuiPage::Init();
}

void GuiPageMarket::Select(GuiPage* _prevPage) {
    GuiPage::Select(_prevPage);
    if (mPanel) {
        mPanel->Show(IsSellerList());
    }
}

void GuiPageMarket::Unselect(bool _isRealUnselect) {
    GuiPage::Unselect(_isRealUnselect);
    if (mPanel) {
        mPanel->Hide();
    }
}
