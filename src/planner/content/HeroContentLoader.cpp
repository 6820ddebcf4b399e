/*
 * Turns the hero list of a JSON text into records in list order, or into the first problem found.
 * Loading reads the file and hands it to parsing, which gives ParseKeyedList a lambda for the
 * fields other than the id.
 */
#include "planner/content/HeroContentLoader.h"

#include "planner/content/EntryReader.h"

using Heroes = std::vector<HeroRecord>;

ContentResult<Heroes> ParseHeroCatalogue(const QByteArray& json, const QString& fileName) {
    // The key count 0 takes the number of ids from the list itself: three heroes must carry 0, 1
    // and 2 in any order, and an id of 3 is out of range.
    return ParseKeyedList<HeroRecord>(
        json, fileName, QStringLiteral("heroes"), QStringLiteral("hero"), QStringLiteral("id"), 0,
        [](EntryReader& entry, int32_t id) {
            HeroRecord hero;
            hero.mId = id;
            hero.mAbilityType = static_cast<EnumHeroAbilityType>(
                entry.Number(QStringLiteral("ability"), 0,
                             static_cast<int32_t>(EnumHeroAbilityType::COUNT) - 1));
            hero.mAttackType = static_cast<EnumHeroAttackType>(entry.Number(
                QStringLiteral("attack"), 0, static_cast<int32_t>(EnumHeroAttackType::COUNT) - 1));
            hero.mIsDonate = entry.Flag(QStringLiteral("donate"));
            hero.mParams = entry.BonusLists<HeroQualityCount>(QStringLiteral("bonuses"));
            return hero;
        });
}

ContentResult<Heroes> LoadHeroCatalogue(const QString& path) {
    return LoadContentFile<Heroes>(path, ParseHeroCatalogue);
}
