// Fuzz target: the hero code, as the heroes planner applies it (a code typed in, saved, or carried
// by an offer) against the shipped heroes. The input's first byte chooses the mode and the global
// quality; the rest is the code's text.
#include "fuzz/planner/RosterCodeChecks.h"
#include "planner/heroes/model/HeroContent.h"
#include "planner/heroes/model/HeroesModel.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const fuzz::RosterCodeInput input = fuzz::ReadRosterCodeInput(data, size);
    const int quality = input.mRest % Hero::sQualityCount;
    HeroesModel& model = fuzz::ShippedRoster<HeroesModel>(LoadHeroContent);
    const Filter filter;
    const auto chunks = fuzz::CheckRosterCode(model, input.mCode, input.mMode, {filter, quality});

    // A hero takes the quality of the last chunk naming it that gives one in 0..4, else the global
    // quality.
    model.CodeApply(input.mCode, input.mMode, {filter, quality});
    std::map<const Hero*, int> qualities;
    for (const auto& [hero, parts] : chunks) {
        const std::optional<int> given =
            parts.size() > 1 ? code_fields::ReadInRange(parts[1], 0, Hero::sQualityCount - 1)
                             : std::nullopt;
        if (given || !qualities.count(hero)) {
            qualities[hero] = given.value_or(quality);
        }
    }
    for (const auto& [hero, expected] : qualities) {
        fuzz::Check(hero->mQuality == expected,
                    "a hero has its code's quality, else the global one");
    }
    return 0;
}
