#pragma once
// A build of made-up content small enough to try every state of it: a few items and jewels, heroes,
// familiars, talents and research nodes, in the five planners' models; and the search that tries
// them all, the truth the optimiser is checked against.
#include "academy/research/model/AcademyContent.h"
#include "academy/talents/model/TalentContent.h"
#include "planner/optimizer/BuildObjective.h"
#include "planner/optimizer/BuildOptimizer.h"
#include "planner/optimizer/ContentPlanners.h"

#include <vector>

namespace small_build {

/// One candidate: its bonuses (the same at every quality), level and donate flag.
struct Candidate {
    ItemProperties mBonuses;
    int mLevel = 1;
    bool mDonate = false;
};

struct SmallContent {
    /// The items of slots 0, 1, ... (the other slots stay without items).
    std::vector<std::vector<Candidate>> mSlots;
    std::vector<Candidate> mJewels;
    std::vector<Candidate> mHeroes;
    std::vector<Candidate> mFams;
    std::vector<TalentRecord> mTalents;
    ResearchCatalogue mResearch;
};

/// The five planners' models holding `content`, set up as the app starts them.
class SmallBuild : public OwnedPlanners {
public:
    explicit SmallBuild(const SmallContent& content);
};

/// How a build stands to the goals: whether it keeps the planners' rules and the budgets, how far
/// it falls short of the minimums (each shortfall relative to its minimum, as the optimiser
/// measures it) and its objective.
struct Standing {
    bool mValid = false;
    double mShortfall = 0.0;
    double mObjective = 0.0;
};

/// The standing of the build the planners hold now.
Standing StandingOf(SmallBuild& build, const BuildGoals& goals);

/// The best standing of every build the planners that may change can take (locks kept): the
/// least shortfall among the valid ones, and the best objective among those.
Standing BestByTryingAll(SmallBuild& build, const BuildGoals& goals);

} // namespace small_build
