/*
 * Builds items, jewels and filter entries in memory, so that a test can rank equipment without
 * shipped content or a filter panel. The makers write the same bonuses into every quality's list,
 * which keeps a result independent of the quality chosen, and hand ownership to the caller.
 * FilterList owns its entries and lends raw pointers to the static GuiFilterPanel::sFilter, so it
 * must stay alive for as long as the code under test reads that list.
 */
#pragma once
// Made-up equipment for the planner tests: items and jewels with the same bonuses at every
// quality, and a filter list set without the panel.
#include "planner/GuiFilterPanel.h"
#include "planner/Item.h"
#include "planner/ItemPropertyPrefab.h"
#include "planner/Jewel.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace equipment_fixture {

constexpr int kInfantryAtk = 12;
constexpr int kRangedAtk = 13;
constexpr int kTrainingSpeed = 9;
constexpr int kCavalryDef = 19;
constexpr int kTrapDef = 21;
constexpr int kArmyAtk = 27;
constexpr int kArmyDef = 28;
constexpr int kMaxEnergy = 35;

inline std::unique_ptr<Item> MakeItem(int kind, std::initializer_list<ItemProperty> bonuses,
                                      int nameId = 0, int level = 1, int set = 0) {
    auto item = std::make_unique<Item>();
    item->mType = kind;
    item->mNameId = nameId;
    item->mLevel = level;
    item->mSet = set;
    for (ItemProperties& list : item->mColoredParams) {
        list = bonuses;
    }
    return item;
}

inline std::unique_ptr<Jewel> MakeJewel(int kind, std::initializer_list<ItemProperty> bonuses,
                                        bool donate = false) {
    auto jewel = std::make_unique<Jewel>();
    jewel->mType = kind;
    jewel->mNameId = kind;
    jewel->mIsDonate = donate;
    for (ItemProperties& list : jewel->mColoredParams) {
        list = bonuses;
    }
    return jewel;
}

/// Puts entries (property, weight) into the filter list for the lifetime of the object.
class FilterList {
public:
    FilterList(std::initializer_list<std::pair<int, float>> entries)
        : FilterList(std::vector<std::pair<int, float>>(entries)) {}
    explicit FilterList(const std::vector<std::pair<int, float>>& entries) {
        // Entries are appended in the given order, behind whatever sFilter already holds. Each is
        // allocated on its own, so its address stays valid while mEntries grows.
        for (const auto& [property, weight] : entries) {
            mEntries.push_back(std::make_unique<FilterPropertyPrefab>(nullptr, nullptr, nullptr));
            mEntries.back()->mType = property;
            mEntries.back()->mImportance = weight;
            GuiFilterPanel::sFilter.push_back(mEntries.back().get());
        }
    }
    // The body runs before mEntries is destroyed, so sFilter drops its pointers while they still
    // point to live entries. It empties the whole list, including entries put there by others.
    ~FilterList() { GuiFilterPanel::sFilter.clear(); }
    FilterList(const FilterList&) = delete;
    FilterList& operator=(const FilterList&) = delete;

private:
    std::vector<std::unique_ptr<FilterPropertyPrefab>> mEntries;
};

} // namespace equipment_fixture
