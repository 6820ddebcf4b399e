#pragma once
// One tab of the speed-up page: a toggle of the tab row and the content it shows while on.
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class GuiCalcTabHelper {
public:
    /// Binds `toggle` (checkable; the scene owns both) to `content` and shows the content as the
    /// toggle stands now.
    GuiCalcTabHelper(QAbstractButton* toggle, QWidget* content);

    /// The toggle changed: on shows the content with the click sound, off hides it.
    void OnSwitch();

    QPointer<QAbstractButton> mToggle;
    QPointer<QWidget> mTabContent;
};
