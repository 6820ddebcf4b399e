#include "planner/optimizer/ContentPlanners.h"

#include "academy/research/model/AcademyContent.h"
#include "academy/talents/model/TalentContent.h"
#include "planner/familiars/model/FamContent.h"
#include "planner/heroes/model/HeroContent.h"
#include "planner/wardrobe/model/EquipmentContent.h"

ContentPlanners::ContentPlanners(const ContentSource& source, int wardrobeQuality) {
    // Set-up clears every entry by an empty filter, as the app's pages do at start.
    const Filter none;
    LoadEquipmentContent(mWardrobe, source);
    mWardrobe.Init(wardrobeQuality);
    LoadHeroContent(mHeroes, source);
    mHeroes.Init({none, 0});
    LoadFamContent(mFams, source);
    mFams.Init({none, 0});
    LoadTalentContent(mTalents, source);
    LoadResearchContent(mAcademy, source);
    mAcademy.InitFirstTime();
}
