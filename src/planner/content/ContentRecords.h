#pragma once
// The planners' content as plain records, the way the loaders hand it to the planners: every item
// of every slot, every jewel, hero and familiar, with their bonus lists. The records own their
// data and never change after loading.
#include "planner/model/EnumFamProperty.h"
#include "planner/model/EnumFamType.h"
#include "planner/model/EnumHeroAbilityType.h"
#include "planner/model/EnumHeroAttackType.h"
#include "planner/model/EnumItemProperty.h"
#include "planner/model/EnumItemSet.h"
#include "planner/model/EnumItemType.h"
#include "planner/model/EnumJewelType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Items have six qualities (white, green, blue, red, gold, orange), jewels and heroes the first
/// five.
inline constexpr std::size_t ItemQualityCount = 6;
inline constexpr std::size_t JewelQualityCount = 5;
inline constexpr std::size_t HeroQualityCount = 5;

/// One bonus of a content entry: a property (never NONE) and its value in the property's unit.
struct ContentBonus {
    EnumItemProperty mType = EnumItemProperty::NONE;
    float mValue = 0.0f;
};

using ContentBonusList = std::vector<ContentBonus>;

/// One item. Its id is its position in its slot's list, the number equipment codes store.
struct ItemRecord {
    int32_t mId = -1;
    EnumItemType mType = EnumItemType::HELMET;
    EnumItemSet mSet = EnumItemSet::NONE;
    /// Player level needed to wear it, 1..60.
    int32_t mLevel = 1;
    /// Line of the item names table.
    int32_t mNameId = 0;
    /// The item's own donate mark; IsDonate() also counts the donate sets.
    bool mIsDonate = false;
    /// Which of its slot kind's pictures shows it (ItemPictureName); 0, the slot's plain one,
    /// when the content names none.
    int32_t mPicture = 0;
    /// Bonus lists by quality number, white (0) to orange (5).
    std::array<ContentBonusList, ItemQualityCount> mParams;

    bool IsDonate() const { return mIsDonate || IsDonateSet(mSet); }
};

/// Every item, by slot: mSlots[k] holds the items of kind k in id order.
struct ItemCatalogue {
    std::array<std::vector<ItemRecord>, static_cast<std::size_t>(EnumItemType::COUNT)> mSlots;

    const std::vector<ItemRecord>& Slot(EnumItemType type) const {
        return mSlots.at(static_cast<std::size_t>(type));
    }
};

/// One jewel kind.
struct JewelRecord {
    EnumJewelType mType = EnumJewelType::EMBER_SHARD;
    /// Line of the jewel names table.
    int32_t mNameId = 0;
    bool mIsDonate = false;
    /// Bonus lists by quality number, white (0) to gold (4).
    std::array<ContentBonusList, JewelQualityCount> mParams;
};

/// One hero. Its id names it in hero codes and is its line of the hero names table.
struct HeroRecord {
    int32_t mId = -1;
    EnumHeroAbilityType mAbilityType = EnumHeroAbilityType::STR;
    EnumHeroAttackType mAttackType = EnumHeroAttackType::PHYSICAL;
    bool mIsDonate = false;
    /// Bonus lists by quality number, white (0) to gold (4).
    std::array<ContentBonusList, HeroQualityCount> mParams;
};

/// One familiar. Its id names it in familiar codes and is its line of the familiar names table.
struct FamRecord {
    int32_t mId = -1;
    EnumFamType mType = EnumFamType::Pact1A;
    bool mIsDonate = false;
    ContentBonusList mParams;
    /// Its skills, never None.
    std::vector<EnumFamProperty> mFamProps;
    /// Its war skill, None when it has none; then the war bonus is NONE as well.
    EnumFamProperty mWarFamParam = EnumFamProperty::None;
    /// What the war skill gives; property NONE when it gives nothing.
    ContentBonus mWarParam;
};

// The records' fields for the packed form (PackedContent.h), in the order they are written.
template <class Io> void Pack(Io& io, ContentBonus& bonus) {
    io(bonus.mType, bonus.mValue);
}
template <class Io> void Pack(Io& io, ItemRecord& item) {
    io(item.mId, item.mType, item.mSet, item.mLevel, item.mNameId, item.mIsDonate, item.mPicture,
       item.mParams);
}
template <class Io> void Pack(Io& io, ItemCatalogue& catalogue) {
    io(catalogue.mSlots);
}
template <class Io> void Pack(Io& io, JewelRecord& jewel) {
    io(jewel.mType, jewel.mNameId, jewel.mIsDonate, jewel.mParams);
}
template <class Io> void Pack(Io& io, HeroRecord& hero) {
    io(hero.mId, hero.mAbilityType, hero.mAttackType, hero.mIsDonate, hero.mParams);
}
template <class Io> void Pack(Io& io, FamRecord& fam) {
    io(fam.mId, fam.mType, fam.mIsDonate, fam.mParams, fam.mFamProps, fam.mWarFamParam,
       fam.mWarParam);
}
