#pragma once
// The castle exchange's page of fixed content: how selling a castle works (what an offer holds,
// how long it stays listed, bumping, the guarantor, keeping the password). It offers no
// correction report. It is the help page of the exchange's list pages.
#include "engine/Singleton.h"
#include "gui/GuiPageHelp.h"
#include "lobby/GuiPageFix.h"

class GuiPageCastle : public GuiPageHelp, public Singleton<GuiPageCastle> {
public:
    using GuiPageHelp::GuiPageHelp;

    /// The first page object to initialise becomes the instance; later ones do nothing.
    void Init() override;
    QString GetTitleText() override;
    bool HasFixButton() override { return false; }
    /// Were it reported: this page and its title.
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
};
