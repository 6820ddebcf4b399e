#pragma once
// The review shots as a table: each subsystem adds its rows, and the rows run in order, each from
// the state the previous one left.
#include <QString>
#include <functional>
#include <vector>

/// One review shot: `mPrepare` brings the app to the state, which is then saved as NAME.png.
struct Shot {
    QString mName;
    std::function<void()> mPrepare;
};
using ShotList = std::vector<Shot>;
