#pragma once
// The left panel on a phone's screen, where only the rail keeps its place beside the page: put
// away until the rail's menu button opens it over the page, at the rail's side, with a shade over
// the rest of the window. Tapping the shade puts it away again, as does choosing a page, a save,
// a load or a language in it (the sound switch leaves it open: the player sees what it now is).
// Mirrors with the window in Arabic. Main thread only.
#include <QWidget>

class QAbstractButton;

class GuiDrawer : public QWidget {
public:
    /// The shade over `root` (hidden), holding `panel`, which opens `besideWidth` pixels in from
    /// the window's leading edge (the rail's width).
    GuiDrawer(QWidget* root, QWidget* panel, int besideWidth);

    void Open();
    void Close();
    /// Puts the drawer away when `entry` (one of its buttons) is clicked.
    void CloseOnClick(QAbstractButton* entry);
    bool IsOpen() const { return isVisible(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* mPanel;
    int mBesideWidth;
};
