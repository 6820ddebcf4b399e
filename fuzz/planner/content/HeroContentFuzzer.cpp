// Fuzz target: heroes.json as the hero loader reads it. A file is either refused with a message
// naming it, or it yields heroes with the ids 0..n-1 once each, qualities' bonus lists and types
// in range.
#include "fuzz/planner/content/RecordChecks.h"
#include "planner/content/HeroContentLoader.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Check;
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fileName = QStringLiteral("heroes.json");
    const ContentResult<std::vector<HeroRecord>> result = ParseHeroCatalogue(json, fileName);
    fuzz::CheckOutcome(result, ParseHeroCatalogue(json, fileName), fileName);
    if (!result.IsOk()) {
        return 0;
    }
    std::set<int> ids;
    for (const HeroRecord& hero : result.Value()) {
        Check(hero.mId >= 0 && hero.mId < static_cast<int>(result.Value().size()),
              "a hero id below the number of heroes");
        Check(ids.insert(hero.mId).second, "no hero id twice");
        Check(static_cast<int>(hero.mAbilityType) >= 0 &&
                  hero.mAbilityType < EnumHeroAbilityType::COUNT,
              "an ability in range");
        Check(static_cast<int>(hero.mAttackType) >= 0 &&
                  hero.mAttackType < EnumHeroAttackType::COUNT,
              "an attack type in range");
        fuzz::CheckBonusLists(hero.mParams);
    }
    return 0;
}
