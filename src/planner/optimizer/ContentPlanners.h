#pragma once
// The five planners' models of one build, owned: loaded from the content and set up as the app
// starts them (every slot at the wardrobe's global quality, no hero or familiar included, no
// talent or research level). A build to work on apart from the pages' own: what korvana-build
// plans on, and what a preview of the optimiser can fill without touching the pages.
#include "planner/content/ContentSource.h"
#include "planner/optimizer/BuildPlanners.h"

/// The five models, owned, whatever fills them.
struct OwnedPlanners {
    BuildPlanners Planners() { return {mWardrobe, mTalents, mHeroes, mAcademy, mFams}; }

    EquipmentModel mWardrobe;
    TalentTrees mTalents;
    HeroesModel mHeroes;
    Academy mAcademy;
    FamsModel mFams;
};

class ContentPlanners : public OwnedPlanners {
public:
    /// The content of `source` (the packed content in the app and the tools).
    explicit ContentPlanners(const ContentSource& source = ContentSource::Packed(),
                             int wardrobeQuality = 4);
};
