#include "planner/heroes/model/HeroContent.h"

#include "planner/content/ContentToModel.h"
#include "planner/content/HeroContentLoader.h"
#include "planner/heroes/model/HeroesModel.h"

void LoadHeroContent(HeroesModel& model, const QString& directory) {
    ContentResult<std::vector<HeroRecord>> heroes =
        LoadHeroCatalogue(directory + QStringLiteral("/heroes.json"));
    if (!heroes.IsOk()) {
        ReportContentError(heroes.Error());
        return;
    }
    std::vector<std::unique_ptr<Hero>> entries;
    for (const HeroRecord& record : heroes.Value()) {
        auto hero = std::make_unique<Hero>();
        hero->mId = record.mId;
        hero->mIsDonate = record.mIsDonate;
        hero->mAbilityType = record.mAbilityType;
        hero->mAttackType = record.mAttackType;
        hero->mColoredParams = ToQualityLists(record.mParams);
        entries.push_back(std::move(hero));
    }
    model.SetEntries(std::move(entries));
}
