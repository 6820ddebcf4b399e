#pragma once
// The part of a build program of a planner that takes any number of its entries (heroes,
// familiars): a column per unlocked entry that is a candidate (donate ones only while donate
// content shows), adding the entry's bonuses as it would stand once cleared (heroes at the global
// quality). A locked entry keeps its inclusion and adds its bonuses while included.
#include "planner/model/Roster.h"
#include "planner/optimizer/PlannerChoices.h"

#include <vector>

template <class Entry> class RosterChoices : public PlannerChoices {
public:
    /// The filter `inputs` refers to must outlive this.
    RosterChoices(Roster<Entry>& roster, const RosterInputs& inputs)
        : mRoster(roster), mInputs(inputs) {}

    void AddTo(BuildProgram& program) override {
        mColumns.assign(mRoster.mEntries.size(), -1);
        for (std::size_t p = 0; p < mRoster.mEntries.size(); ++p) {
            const Entry* entry = mRoster.mEntries[p];
            Totals adds;
            if (entry->mLocked) {
                if (entry->mIsVisible) {
                    entry->AddBonuses(adds);
                    program.AddFixed(adds);
                }
                continue;
            }
            // The entry as the filter would leave it, without touching the planner.
            Entry cleared = *entry;
            cleared.mOnChanged = nullptr;
            cleared.Clear(mInputs);
            if (cleared.mIsVisible) {
                cleared.AddBonuses(adds);
                mColumns[p] = program.AddChoice(adds);
            }
        }
        mEntries = mRoster.mEntries;
    }

    void ReadCurrent(std::vector<double>& values) const override {
        for (std::size_t p = 0; p < mEntries.size(); ++p) {
            Set(values, mColumns[p], mEntries[p]->mIsVisible);
        }
    }

    void Apply(const std::vector<double>& values) override {
        for (std::size_t p = 0; p < mEntries.size(); ++p) {
            Entry* entry = mEntries[p];
            if (!entry->mLocked) {
                entry->Clear(mInputs);
                entry->SetVisible(IsTaken(values, mColumns[p]));
            }
        }
        mRoster.MoveIncludedToFront();
    }

private:
    Roster<Entry>& mRoster;
    RosterInputs mInputs;
    /// The entries in the order the columns were made, and each one's column (-1 for none).
    std::vector<Entry*> mEntries;
    std::vector<int> mColumns;
};
