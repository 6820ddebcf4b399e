#include "gui/GuiPageButtonHelper.h"

#include "gui/GuiWindow.h"

#include <QSignalBlocker>

GuiPageButtonHelper::GuiPageButtonHelper(QAbstractButton* toggle, GuiPage* page)
    : mToggle(toggle), mPage(page) {
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, [this](bool) {
        if (GuiWindow::Instance) {
            GuiWindow::Instance->OnSelectPageFromGui(this);
        }
    });
}

void GuiPageButtonHelper::SetOnSilently(bool on) {
    if (mToggle) {
        const QSignalBlocker blocker(mToggle);
        mToggle->setChecked(on);
    }
}
