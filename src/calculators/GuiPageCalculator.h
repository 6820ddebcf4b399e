#pragma once
// What the calculator pages share: they are top-level pages without the filter panel (going back
// asks whether to leave the app), a data correction can be reported for them, and what the player
// typed into them is kept with the build between runs.
#include "gui/GuiPage.h"
#include "lobby/GuiPageFix.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class GuiPageCalculator : public GuiPage {
public:
    using GuiPage::GuiPage;

    bool HasFixButton() override { return true; }
    QString GetFixInfo() override { return GuiPageFix::About(mType, GetTitleText()); }
    /// Shown without the filter panel.
    void Select(GuiPage* _prevPage) override;
    /// A calculator has no page behind it: asks whether to leave the app.
    void SelectPrevPage() override;

protected:
    /// Keeps the texts of `inputs` under `key` with the build; put back as if typed, in order.
    void KeepInputs(const QString& key, std::vector<QPointer<QWidget>> inputs);

private:
    std::shared_ptr<void> mKeptInputs;
};
