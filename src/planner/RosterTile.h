#pragma once
// The tile of one hero or familiar on its planner's page: the framed picture (the frame by the
// hero's quality or the familiar's pact), the lock badge, the veil while the entry is left out of
// the build, and the name under it. It follows its entry through the entry's mOnChanged. The
// widgets belong to the page's scene object.
// Ownership: `mEntry` is the entry shown, owned by the planner's model; not owned here.
#include <QLabel>
#include <QPointer>
#include <functional>

class RosterEntry;

class RosterTile {
public:
    /// Follows `entry`, whose picture is `picture`; `frame` names the frame picture for the
    /// entry's state and `name` its display name in the loaded language.
    void Bind(RosterEntry& entry, const QString& picture, std::function<QString()> frame,
              std::function<QString()> name);
    /// Frame, lock badge and veil as the entry is now.
    void Refresh() const;
    /// The name in the loaded language.
    void RefreshName() const;

    RosterEntry* mEntry = nullptr;
    /// The whole tile, placed by the page's tile grid.
    QPointer<QWidget> mRoot;
    /// The frame button and the picture, lock badge and veil on it.
    QPointer<QWidget> mSlot;
    QPointer<QLabel> mPicture;
    QPointer<QWidget> mLock;
    QPointer<QWidget> mNotVisible;
    QPointer<QLabel> mName;

private:
    std::function<QString()> mFrame;
    std::function<QString()> mNameOf;
};
