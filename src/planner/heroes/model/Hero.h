#pragma once
// One hero: a bonus list per quality (0 white .. 4 gold), its main ability and attack type, and
// the planner's state (RosterEntry) with the hero's quality. A locked hero keeps its quality
// through the filter, clearing and the global quality; only the detail page and codes change it.
// Made from the content at start-up and owned by the heroes model; its id names it in hero codes
// and is its line of the hero names table.
//
// Its chunk of the hero code is the id, "@", the quality, "@", the lock flag: 0C@4@0.
#include "planner/model/EnumHeroAbilityType.h"
#include "planner/model/EnumHeroAttackType.h"
#include "planner/model/Fill.h"
#include "planner/model/ItemProperty.h"
#include "planner/model/Roster.h"

#include <array>

class Hero : public RosterEntry {
public:
    static constexpr int sQualityCount = 5;

    /// Unless locked: also takes the global quality.
    void Clear(const RosterInputs& inputs) override;
    /// Unless locked (or forced): a quality of 0 or more becomes the hero's (above gold: gold).
    void OnQualityChanged(int newQuality, Fill fill);
    /// The bonus list at the hero's quality.
    const ItemProperties& GetParams() const;
    float GetProperty(int id) const override;

    /// A chunk's quality (when 0..4, forced) and, outside market mode, its lock.
    void ApplyChunk(const code_fields::Parts& parts, CodeMode mode);
    void AppendChunk(QString& code) const;
    void AddBonuses(Totals& totals) const;

    EnumHeroAbilityType mAbilityType = EnumHeroAbilityType::STR;
    EnumHeroAttackType mAttackType = EnumHeroAttackType::PHYSICAL;
    /// The bonus lists by quality, white to gold.
    std::array<ItemProperties, sQualityCount> mColoredParams;
    int mQuality = 0;
};
