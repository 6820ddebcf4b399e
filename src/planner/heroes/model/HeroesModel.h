#pragma once
// The heroes planner without its widgets: every hero in ranking order and the planner's rules
// over them (Roster): ranking by a filter with the scoring heroes in front, the hero code both
// ways, the included heroes' bonuses at their qualities, and the global quality. Inputs that
// belong to the app (the filter, the global quality) come in as arguments. Owns its heroes.
//
// The hero code lists the included heroes in ranking order, each as id "@" quality "@" lock:
// gold hero 12 (unlocked) followed by red hero 3 (locked) is 0C@4@0:03@3@1.
#include "planner/heroes/model/Hero.h"
#include "planner/model/Roster.h"

class HeroesModel : public Roster<Hero> {
public:
    /// Every unlocked hero takes `quality`.
    void SetGlobalQuality(int quality);
};
