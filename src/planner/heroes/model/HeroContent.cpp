/*
 * Turns hero records from content into Hero objects for the model, through the shared roster
 * loader.
 */
#include "planner/heroes/model/HeroContent.h"

#include "planner/content/ContentToModel.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/heroes/model/HeroesModel.h"

namespace {
std::unique_ptr<Hero> MakeHero(const HeroRecord& record) {
    auto hero = std::make_unique<Hero>();
    hero->mId = record.mId;
    hero->mIsDonate = record.mIsDonate;
    hero->mAbilityType = record.mAbilityType;
    hero->mAttackType = record.mAttackType;
    // The quality is not set here, so a new hero starts with its default 0, the white list.
    hero->mColoredParams = ToQualityLists(record.mParams);
    return hero;
}
} // namespace

void LoadHeroContent(HeroesModel& model, const ContentSource& source) {
    LoadRoster(model, source, kHeroesFile, MakeHero);
}
