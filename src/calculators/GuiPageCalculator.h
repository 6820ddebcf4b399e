#pragma once
// What the calculator pages share: they are top-level pages without the filter panel (going back
// asks whether to leave the app), and a data correction can be reported for them.
#include "gui/GuiPage.h"
#include "lobby/GuiPageFix.h"

class GuiPageCalculator : public GuiPage {
public:
    using GuiPage::GuiPage;

    bool HasFixButton() override { return true; }
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
    /// Shown without the filter panel.
    void Select(GuiPage* _prevPage) override;
    /// A calculator has no page behind it: asks whether to leave the app.
    void SelectPrevPage() override;
};
