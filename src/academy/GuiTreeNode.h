#pragma once
// The card of one node of a talent or research tree: its picture, name, the levels it holds as a
// bar and "3 / 5", a padlock while its next level is out of reach, and a frame that is gold once
// every level is taken. The scene owns the widgets; the pages show their models' nodes in them.
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QString>

struct GuiTreeNode {
    /// How a node shows, from its model.
    struct State {
        int mLevel = 0;
        int mLevelCount = 0;
        bool mLocked = false;
    };

    /// The card itself, which reacts to clicks.
    QPointer<QAbstractButton> mObject;
    QPointer<QLabel> mIcon;
    QPointer<QLabel> mName;
    QPointer<QLabel> mProgressText;
    QPointer<QProgressBar> mProgress;
    /// The padlock.
    QPointer<QWidget> mDisabled;

    void Show(const State& state) const;
    void SetName(const QString& name) const;
    /// The node's picture `fileName` of the content pictures, drawn at the icon's size.
    void SetPicture(const QString& fileName) const;

    /// The frame a node of `state` wears: "full", "partial" or "locked" (the card's "state"
    /// property, which the style sheet draws).
    static QString FrameOf(const State& state);
    /// "3 / 5".
    static QString ProgressText(const State& state);
};
