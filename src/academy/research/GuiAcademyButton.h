#pragma once
// One section button of the academy page: the section's title and a marker shown while the
// section holds any research. The scene owns the widgets.
// Ownership: `mPage` is the section page the scene owns; not owned here.
#include <QPointer>
#include <QWidget>

class GuiPageAcademyTree;

struct GuiAcademyButton {
    QPointer<QWidget> mObject;
    /// Shown while the section has a node above level 0.
    QPointer<QWidget> mCounterRoot;
    GuiPageAcademyTree* mPage = nullptr;

    void Init() const;
};
