#include "planner/optimizer/ContentPlanners.h"

#include "academy/research/model/AcademyContent.h"
#include "academy/talents/model/TalentContent.h"
#include "planner/familiars/model/FamContent.h"
#include "planner/heroes/model/HeroContent.h"
#include "planner/wardrobe/model/EquipmentContent.h"

ContentPlanners::ContentPlanners(const QString& directory, int wardrobeQuality) {
    // Set-up clears every entry by an empty filter, as the app's pages do at start.
    const Filter none;
    LoadEquipmentContent(mWardrobe, directory);
    mWardrobe.Init(wardrobeQuality);
    LoadHeroContent(mHeroes, directory);
    mHeroes.Init({none, 0});
    LoadFamContent(mFams, directory);
    mFams.Init({none, 0});
    LoadTalentContent(mTalents, directory);
    LoadResearchContent(mAcademy, directory);
    mAcademy.InitFirstTime();
}
