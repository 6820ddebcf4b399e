#pragma once
// The player's own build while a planner shows an exchange offer instead. The market mode works on
// the planner itself: it empties the filter list, sets the player level to 60 (the wardrobe) and
// applies the offer's code. What it replaces is set aside here when the mode begins and put back
// when it ends, and the build kept between runs (BuildKeeper) reads the set-aside build meanwhile,
// so an offer is never stored as the player's own. One market mode at a time; main thread only.
#include "planner/model/Filter.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class GuiPageWithFilter;

class OwnBuild {
public:
    /// Sets aside `planner`'s code, the filter list and the player level, before its market mode
    /// changes them. Nothing when they are already set aside for it (a market mode entered again);
    /// a build set aside for another planner is put back into that one first.
    static void Keep(GuiPageWithFilter& planner);
    /// Puts back what was set aside for `planner` (the filter list, the level, then its code,
    /// applied outside market mode); nothing when nothing is set aside for it.
    static void Restore(GuiPageWithFilter& planner);

    /// Whether a planner shows an exchange offer with the player's own build set aside.
    static bool IsAside();
    /// The code of `planner` as the player's own: the set-aside one while it shows an offer.
    static QString CodeOf(const GuiPageWithFilter& planner);
    /// The filter list as the player's own: the set-aside entries while a planner shows an
    /// offer, with `current`'s switches.
    static Filter FilterOf(const Filter& current);

private:
    struct Kept {
        /// Compared, and used only while its scene object lives (a scene may end first).
        GuiPageWithFilter* mPlanner;
        QPointer<QWidget> mPlannerObject;
        QString mCode;
        Filter mFilter;
        int mLevel;
    };
    /// What is set aside for `planner`, none when nothing is (or its scene is gone).
    static Kept* KeptFor(const GuiPageWithFilter* planner);

    static inline std::optional<Kept> sKept;
};
