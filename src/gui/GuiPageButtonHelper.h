#pragma once
// A toggle of the left panel and the page it opens (built when the toggle first opens it).
// Ownership: its raw pointers name the page the toggle opens that the scene owns for the whole run;
// none is owned here.
#include <QAbstractButton>
#include <QPointer>
#include <functional>

class LazyPage;

class GuiPageButtonHelper {
public:
    /// `toggle` is a checkable button of the scene. A click always leaves it on (a page toggle
    /// opens its page, also the shown one's and one clicked from a detail page) and goes to
    /// `onToggled` (the page host's OnSelectPageFromGui).
    GuiPageButtonHelper(QAbstractButton* toggle, LazyPage* page,
                        std::function<void(GuiPageButtonHelper*)> onToggled);

    bool IsOn() const { return mToggle && mToggle->isChecked(); }
    /// Sets the toggle without it reporting a change (the host keeps it in step with the page).
    void SetOnSilently(bool on);

    QPointer<QAbstractButton> mToggle;
    LazyPage* mPage;
};
