#pragma once
// The table of the app's subsystems, in page order: each row builds one subsystem's pages into
// the scene, or leaves those not shown at start to their first use (SceneBuilder::Later) with
// only their toggles made now. Adding a subsystem (a planner, the exchange, the arena) is one row
// here and its folder with its layout; its review shots are a row of the shots' own table
// (shots/ShotTable.h).
#include <span>

class Korvana;
class SceneBuilder;

struct Subsystem {
    /// Builds the subsystem's pages and registers them (planners, home page, toggles); the
    /// controller serves the links some layouts need (the lobby session, the build's totals).
    void (*mBuildPages)(SceneBuilder& scene, Korvana& controller);
};

std::span<const Subsystem> Subsystems();
