/*
 * Lays a shade over the whole root widget with the panel as its child, so showing or hiding the
 * shade does the same to the panel. Positions are worked out at each opening.
 */
#include "gui/GuiDrawer.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QStyle>

GuiDrawer::GuiDrawer(QWidget* root, QWidget* panel, int besideWidth)
    : QWidget(root), mPanel(panel), mBesideWidth(besideWidth) {
    setObjectName("Drawer");
    setAttribute(Qt::WA_StyledBackground);
    mPanel->setParent(this);
    hide();
}

void GuiDrawer::Open() {
    const QWidget* root = parentWidget();
    setGeometry(root->rect());
    const QRect leading(mBesideWidth, 0, mPanel->width(), height());
    // In a root 400 wide, a panel of 300 set 60 in starts at x 60, or at 40 when mirrored.
    mPanel->setGeometry(QStyle::visualRect(layoutDirection(), rect(), leading));
    mPanel->show();
    raise();
    show();
}

void GuiDrawer::Close() {
    hide();
}

void GuiDrawer::CloseOnClick(QAbstractButton* entry) {
    connect(entry, &QAbstractButton::clicked, this, &GuiDrawer::Close);
}

void GuiDrawer::mousePressEvent(QMouseEvent* event) {
    // A press on the panel's own background comes here too; only one beside it puts it away.
    if (!mPanel->geometry().contains(event->position().toPoint())) {
        Close();
    }
}
