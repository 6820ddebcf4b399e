/*
 * Turns a click on a page toggle into a call of the handler, first putting the toggle back on,
 * since clicking a checked one switches it off.
 */
#include "gui/GuiPageButtonHelper.h"

#include <QSignalBlocker>

GuiPageButtonHelper::GuiPageButtonHelper(QAbstractButton* toggle, LazyPage* page,
                                         std::function<void(GuiPageButtonHelper*)> onToggled)
    : mToggle(toggle), mPage(page) {
    QObject::connect(toggle, &QAbstractButton::clicked, toggle, [this, onToggled](bool) {
        SetOnSilently(true);
        onToggled(this);
    });
}

void GuiPageButtonHelper::SetOnSilently(bool on) {
    if (mToggle) {
        const QSignalBlocker blocker(mToggle);
        mToggle->setChecked(on);
    }
}
