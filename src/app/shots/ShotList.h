#pragma once
// The review shots as a table: each subsystem adds its rows, and the rows run in order, each from
// the state the previous one left.
#include "engine/FrameLoop.h"

#include <QApplication>
#include <QString>
#include <functional>
#include <vector>

/// One review shot: `mPrepare` brings the app to the state, which is then saved as NAME.png.
struct Shot {
    QString mName;
    std::function<void()> mPrepare;
    /// The shot is taken logged in to the shots' own lobby server (ShotsLobby.h); the others
    /// are taken offline.
    bool mOnline = false;
};
using ShotList = std::vector<Shot>;

/// Stops the walk once the state being brought has run, with `why` (it names what the state could
/// not bring about): a state that cannot be reached fails clearly instead of waiting or showing
/// another.
void FailShot(const QString& why);

/// Runs a frame and the events it posts, for a state that settles over two frames (the filter
/// panel moves the page beside it a frame after it shows).
inline void SettleFrame() {
    engine::FrameLoop::Instance().Frame();
    QApplication::processEvents();
}
