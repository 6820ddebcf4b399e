#pragma once
// Help pages, opened by the frame's help button over the page they explain.
#include "gui/GuiPage.h"

#include <QLabel>

class GuiPageHelp : public GuiPage {
public:
    using GuiPage::GuiPage;
    bool HasTitle() override { return true; }
};

/// The wardrobe's help page also shows the user's lobby id.
class GuiPageHelpWardrobe : public GuiPageHelp {
public:
    /// The logged-in user's lobby id (-1 before the first login); kept by the controller.
    static inline qint32 sUserId = -1;

    using GuiPageHelp::GuiPageHelp;
    QString GetTitleText() override;

    QPointer<QLabel> mUserId;
};
