#pragma once
// The wardrobe's part of a build program. An unlocked slot takes at most one of its candidate
// items (within the player level, donate ones only while donate content shows) at the global
// quality; while the jewel search is on, its unlocked sockets take jewels at the global quality
// (at most gold), as many as there are unlocked sockets and only while the slot has an item, each
// jewel kind once per slot (as the filter fills them). A locked slot keeps all it holds; a locked
// socket keeps its jewel, which counts while its slot has an item.
#include "planner/model/Filter.h"
#include "planner/optimizer/PlannerChoices.h"
#include "planner/wardrobe/model/EquipmentModel.h"

#include <array>
#include <vector>

class WardrobeChoices : public PlannerChoices {
public:
    WardrobeChoices(EquipmentModel& wardrobe, const FilterSwitches& switches, int playerLevel,
                    int globalQuality);

    void AddTo(BuildProgram& program) override;
    void ReadCurrent(std::vector<double>& values) const override;
    void Apply(const std::vector<double>& values) override;

private:
    /// The choices of one unlocked slot.
    struct SlotChoices {
        ItemType* mSlot = nullptr;
        std::vector<std::pair<Item*, int>> mItems;
        /// Jewels with their column and their objective coefficient (the best go first).
        std::vector<std::pair<Jewel*, int>> mJewels;
    };
    void AddSlot(BuildProgram& program, ItemType& slot);

    EquipmentModel& mWardrobe;
    FilterSwitches mSwitches;
    int mPlayerLevel;
    int mGlobalQuality;
    std::vector<SlotChoices> mSlots;
};
