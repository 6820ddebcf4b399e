#pragma once
// The table of the app's subsystems, in page order: each builds its pages into the scene and adds
// its review shots. Adding a subsystem (a planner, the exchange, the arena) is one row here, its
// folder and its layout file.
#include "app/ShotList.h"

#include <span>

class SceneBuilder;

struct Subsystem {
    /// Builds the subsystem's pages and registers them (planners, home page, toggles); none for a
    /// part whose pages another row builds.
    void (*mBuildPages)(SceneBuilder& scene);
    /// Adds the subsystem's review shots, in order; none when empty.
    void (*mAddShots)(ShotList& shots);
};

std::span<const Subsystem> Subsystems();
