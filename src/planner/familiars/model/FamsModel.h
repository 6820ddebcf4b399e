#pragma once
// The familiars planner without its widgets: every familiar in ranking order and the planner's
// rules over them (Roster): ranking by a filter (the war bonus counting like a bonus) with the
// scoring familiars in front, the familiar code both ways and the included familiars' bonuses and
// war bonuses. The filter comes in as an argument. Owns its familiars.
//
// The familiar code lists the included familiars in ranking order, each as id "@" lock:
// familiar 5 (unlocked) followed by familiar 26 (locked) is 05@0:1A@1.
#include "planner/familiars/model/Fam.h"
#include "planner/model/Roster.h"

class FamsModel : public Roster<Fam> {};
