/*
 * Fills the planners' models with made-up candidates, then finds the best standing they can reach
 * by putting every combination of states into them and measuring each one. Each thing that may
 * vary becomes a Dimension whose setter writes straight into the models of the build passed in,
 * and StandingOf recomputes the totals from those models. The setters hold raw pointers to slots,
 * entries, talents and nodes, so the build must outlive the search. The search leaves the build in
 * the last state it tried, not the best one.
 */
#include "SmallBuild.h"

#include "academy/research/model/ResearchTime.h"
#include "planner/familiars/model/Fam.h"
#include "planner/heroes/model/Hero.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace small_build {

namespace {
const Filter kNoFilter;

// Ids are positions in the candidate list, so the first candidate has id 0. The branch that is not
// taken is discarded at compile time, so an Entry needs only the bonus member its own branch
// names.
template <class Entry> std::vector<std::unique_ptr<Entry>> MakeEntries(const auto& candidates) {
    std::vector<std::unique_ptr<Entry>> entries;
    for (std::size_t id = 0; id < candidates.size(); ++id) {
        auto entry = std::make_unique<Entry>();
        entry->mId = static_cast<int>(id);
        entry->mIsDonate = candidates[id].mDonate;
        if constexpr (std::is_same_v<Entry, Hero>) {
            entry->mColoredParams.fill(candidates[id].mBonuses);
        } else {
            entry->mParams = candidates[id].mBonuses;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// One way to fill a slot: an item (none for nullptr) and the jewels of its free sockets.
struct SlotState {
    Item* mItem = nullptr;
    std::vector<Jewel*> mJewels;
};

/// Every subset of `jewels` of at most `most` jewels.
std::vector<std::vector<Jewel*>> Subsets(const std::vector<Jewel*>& jewels, int most) {
    // Starting from the empty set, each jewel adds a grown copy of the sets that still have room.
    // For jewels a, b, c and most = 2 that gives {}, a, b, ab, c, ac, bc. With most = 0 only the
    // empty set remains.
    std::vector<std::vector<Jewel*>> subsets{{}};
    for (Jewel* jewel : jewels) {
        // The count is fixed before the loop appends, otherwise the sets just grown would take the
        // same jewel again.
        const std::size_t before = subsets.size();
        for (std::size_t s = 0; s < before; ++s) {
            if (static_cast<int>(subsets[s].size()) < most) {
                // Grown from a copy, because push_back may reallocate the vector that subsets[s]
                // lives in.
                std::vector<Jewel*> grown = subsets[s];
                grown.push_back(jewel);
                subsets.push_back(std::move(grown));
            }
        }
    }
    return subsets;
}

/// A choice the search varies: how many states it has and how to put state `n` into the planner.
struct Dimension {
    int mCount = 1;
    // Takes 0 to mCount - 1 and must set the whole state, since the search calls it again after
    // other states were tried.
    std::function<void(int)> mSet;
};

// Adds one dimension per unlocked slot that has items: state 0 is the empty slot, then every
// candidate item with every subset of jewels. Two items, three jewels and three free sockets make
// 1 + 2 * 8 = 17 states.
void AddWardrobe(std::vector<Dimension>& dimensions, EquipmentModel& wardrobe,
                 const BuildGoals& goals) {
    const FilterSwitches& switches = goals.mFilter.mSwitches;
    for (ItemType* slot : wardrobe.mItemTypes) {
        // A locked slot is not varied and keeps what it holds in every build tried.
        if (slot->mLocked || slot->mItems.empty()) {
            continue;
        }
        int freeSockets = 0;
        for (const ItemJewelSlot& socket : slot->mJewelSlots) {
            freeSockets += socket.mIsLocked ? 0 : 1;
        }
        std::vector<Jewel*> jewels;
        for (Jewel* jewel : wardrobe.mJewels) {
            // A jewel held by a locked socket is left out of the choice for the free ones, so no
            // state puts it into the slot twice.
            const bool lockedIn = std::any_of(
                slot->mJewelSlots.begin(), slot->mJewelSlots.end(),
                [jewel](const auto& s) { return s.mIsLocked && s.mSelectedJewel == jewel; });
            if (jewel->IsCandidate(switches) && !lockedIn) {
                jewels.push_back(jewel);
            }
        }
        std::vector<SlotState> states{{}};
        for (Item* item : slot->mItems) {
            if (!item->IsCandidate(switches, goals.mPlayerLevel)) {
                continue;
            }
            // With the jewel search off the limit is 0, which leaves each item one state without
            // jewels.
            for (std::vector<Jewel*>& subset :
                 Subsets(jewels, switches.mSearchJewels ? freeSockets : 0)) {
                states.push_back({item, std::move(subset)});
            }
        }
        const int quality = goals.mWardrobeQuality;
        // The states are captured by value because the local vector is gone by the time the search
        // calls the setter.
        dimensions.push_back(
            {static_cast<int>(states.size()), [slot, states, quality](int n) {
                 const SlotState& state = states[static_cast<std::size_t>(n)];
                 slot->Clear(quality);
                 // The position is looked up when the state is set, so it fits the order mItems
                 // has then. For the empty state the lookup runs to the end and -1 is passed
                 // instead.
                 const auto position =
                     std::find(slot->mItems.begin(), slot->mItems.end(), state.mItem) -
                     slot->mItems.begin();
                 slot->OnItemsChanged(state.mItem ? static_cast<int>(position) : -1,
                                      EquipFrom::User);
                 // Jewels go into the free sockets in order, and next moves on only when one is
                 // placed. With socket 0 locked, two jewels land in sockets 1 and 2. Free sockets
                 // left over are given nullptr.
                 std::size_t next = 0;
                 for (int k = 0; k < ItemType::kJewelSlotCount; ++k) {
                     Jewel* jewel = next < state.mJewels.size() ? state.mJewels[next] : nullptr;
                     if (!slot->mJewelSlots[static_cast<std::size_t>(k)].mIsLocked) {
                         slot->SetJewel(jewel, k, Fill::Forced, quality);
                         next += jewel ? 1 : 0;
                     }
                 }
             }});
    }
}

// An unlocked entry has state 0, hidden, and state 1, visible; one that may not be used has state
// 0 alone.
template <class Entry>
void AddRoster(std::vector<Dimension>& dimensions, Roster<Entry>& roster, RosterInputs inputs) {
    for (Entry* entry : roster.mEntries) {
        if (entry->mLocked) {
            continue;
        }
        // Clearing a copy shows whether the inputs leave the entry visible without touching the
        // real one, and dropping mOnChanged keeps the copy from notifying anyone.
        Entry cleared = *entry;
        cleared.mOnChanged = nullptr;
        cleared.Clear(inputs);
        const bool candidate = cleared.mIsVisible;
        dimensions.push_back({candidate ? 2 : 1, [entry, inputs](int n) {
                                  entry->Clear(inputs);
                                  // Clear leaves a usable entry visible, so state 0 has to hide it
                                  // explicitly.
                                  entry->SetVisible(n == 1);
                              }});
    }
}

bool TalentsValid(const TalentTrees& trees, int points) {
    int used = 0;
    for (const Talent* talent : trees.Talents()) {
        used += talent->mCurLevel;
        // A talent in use needs its parent at mParentLevel, and at level 1 even where mParentLevel
        // is 0. Talents at level 0 ask nothing of their parent.
        if (talent->mCurLevel > 0 && talent->mParent &&
            talent->mParent->mCurLevel < std::max(talent->mParentLevel, 1)) {
            return false;
        }
    }
    return used <= points;
}

bool ResearchValid(const Academy& academy, const BuildGoals& goals) {
    for (const AcademyTree* tree : academy.Trees()) {
        for (const AcademyItem* node : tree->Items()) {
            // Every level taken so far is checked, not just the latest; a node at level 0 passes.
            for (int k = 0; k < node->CurLevel(); ++k) {
                if (node->mLevels[static_cast<std::size_t>(k)].IsDisabled()) {
                    return false;
                }
            }
        }
    }
    AcademyItemLevel cost;
    academy.CollectDependences(cost);
    // Each budget caps one kind of cost over the whole academy, and time is compared after the
    // research boost. Without budgets this holds trivially.
    return std::all_of(goals.mResearchBudgets.begin(), goals.mResearchBudgets.end(),
                       [&](const ResearchBudget& budget) {
                           const qint64 count = CostCount(cost, budget.mCost);
                           return (budget.mCost == ResearchCost::Time
                                       ? BoostedTime(static_cast<int>(count), goals.mResearchBoost)
                                       : count) <= budget.mLimit;
                       });
}
} // namespace

// The position of a slot in the content becomes both the type of its items and the index into
// mItemTypes, so the content may not list more slots than the wardrobe has. Each model receives
// its content before it is initialised.
SmallBuild::SmallBuild(const SmallContent& content) {
    for (std::size_t kind = 0; kind < content.mSlots.size(); ++kind) {
        std::vector<std::unique_ptr<Item>> items;
        for (const Candidate& candidate : content.mSlots[kind]) {
            auto item = std::make_unique<Item>();
            item->mType = static_cast<int>(kind);
            item->mLevel = candidate.mLevel;
            item->mIsDonate = candidate.mDonate;
            item->mColoredParams.fill(candidate.mBonuses);
            items.push_back(std::move(item));
        }
        mWardrobe.mItemTypes[kind]->SetItems(std::move(items));
    }
    std::vector<std::unique_ptr<Jewel>> jewels;
    for (std::size_t kind = 0; kind < content.mJewels.size(); ++kind) {
        auto jewel = std::make_unique<Jewel>();
        jewel->mType = static_cast<int>(kind);
        jewel->mIsDonate = content.mJewels[kind].mDonate;
        jewel->mColoredParams.fill(content.mJewels[kind].mBonuses);
        jewels.push_back(std::move(jewel));
    }
    mWardrobe.SetJewels(std::move(jewels));
    mWardrobe.Init(4);
    mHeroes.SetEntries(MakeEntries<Hero>(content.mHeroes));
    mHeroes.Init({kNoFilter, 0});
    mFams.SetEntries(MakeEntries<Fam>(content.mFams));
    mFams.Init({kNoFilter, 0});
    SetTalents(mTalents, content.mTalents);
    SetResearch(mAcademy, content.mResearch);
    mAcademy.InitFirstTime();
}

// Shortfall and objective are filled in for invalid builds too, so callers must look at mValid
// first.
Standing StandingOf(SmallBuild& build, const BuildGoals& goals) {
    Standing standing;
    BuildCodes codes;
    const Totals totals = build.Planners().Recompute(codes);
    standing.mValid =
        TalentsValid(build.mTalents, goals.mTalentPoints) && ResearchValid(build.mAcademy, goals);
    for (const GoalMinimum& minimum : goals.mMinimums) {
        const double total = totals.Value(minimum.mProperty);
        if (!ReachesMinimum(total, minimum.mValue)) {
            // A total of 150 against a minimum of 200 adds 50 / 200 = 0.25. The divisor is at
            // least 1, which keeps minimums near zero from dividing by zero. A surplus elsewhere
            // does not make up for it.
            standing.mShortfall +=
                (minimum.mValue - total) / std::max(1.0, std::abs(minimum.mValue));
        }
    }
    standing.mObjective = BuildObjective(ObjectiveWeights(goals.mFilter), totals);
    return standing;
}

// Planners that may not change keep their current state. If no build is valid, the result has
// mValid false and an infinite shortfall.
Standing BestByTryingAll(SmallBuild& build, const BuildGoals& goals) {
    std::vector<Dimension> dimensions;
    if (goals.MayChange(SavedPlanner::Wardrobe)) {
        AddWardrobe(dimensions, build.mWardrobe, goals);
    }
    if (goals.MayChange(SavedPlanner::Heroes)) {
        AddRoster(dimensions, build.mHeroes, {goals.mFilter, goals.mHeroesQuality});
    }
    if (goals.MayChange(SavedPlanner::Familiars)) {
        AddRoster(dimensions, build.mFams, {goals.mFilter, 0});
    }
    if (goals.MayChange(SavedPlanner::Talents)) {
        // Levels run from 0 to LevelCount(), hence the extra state. They are written without
        // regard to parents or points; StandingOf marks the combinations that break those rules
        // invalid.
        for (Talent* talent : build.mTalents.Talents()) {
            dimensions.push_back(
                {talent->LevelCount() + 1, [talent](int n) { talent->mCurLevel = n; }});
        }
    }
    if (goals.MayChange(SavedPlanner::Academy)) {
        for (const AcademyTree* tree : build.mAcademy.Trees()) {
            for (AcademyItem* node : tree->Items()) {
                dimensions.push_back(
                    {node->LevelCount() + 1, [node](int n) { node->mCurLevel = n; }});
            }
        }
    }
    // A double, so that the product cannot overflow as an integer could.
    double states = 1.0;
    for (const Dimension& dimension : dimensions) {
        states *= dimension.mCount;
    }
    EXPECT_LT(states, 300000.0) << "small enough to try every build";

    std::vector<int> at(dimensions.size(), 0);
    Standing best;
    best.mShortfall = std::numeric_limits<double>::infinity();
    for (bool more = true; more;) {
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
            dimensions[d].mSet(at[d]);
        }
        const Standing standing = StandingOf(build, goals);
        constexpr double kSame = 1e-9;
        // Shortfalls within kSame count as equal and the objective decides between them. The first
        // valid build beats the infinite starting shortfall, and on a full tie the earlier one
        // stays.
        if (standing.mValid && (standing.mShortfall < best.mShortfall - kSame ||
                                (standing.mShortfall < best.mShortfall + kSame &&
                                 standing.mObjective > best.mObjective))) {
            best = standing;
        }
        more = false;
        // Counts up like an odometer with the first dimension fastest: for counts 2 and 3 it goes
        // (0,0), (1,0), (0,1), (1,1), (0,2), (1,2). When every digit wraps to 0, more stays false
        // and the search ends.
        for (std::size_t d = 0; d < dimensions.size() && !more; ++d) {
            if (++at[d] < dimensions[d].mCount) {
                more = true;
            } else {
                at[d] = 0;
            }
        }
    }
    return best;
}

} // namespace small_build
