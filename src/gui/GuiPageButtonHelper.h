#pragma once
// A toggle of the left panel and the page it opens.
#include <QAbstractButton>
#include <QPointer>

class GuiPage;

class GuiPageButtonHelper {
public:
    /// `toggle` is a checkable button of the scene; its changes go to the page host.
    GuiPageButtonHelper(QAbstractButton* toggle, GuiPage* page);

    bool IsOn() const { return mToggle && mToggle->isChecked(); }
    /// Sets the toggle without it reporting a change (the host keeps it in step with the page).
    void SetOnSilently(bool on);

    QPointer<QAbstractButton> mToggle;
    GuiPage* mPage;
};
