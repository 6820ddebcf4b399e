#pragma once
// Helpers for the tests of the planners that take any number of entries (heroes, familiars):
// a filter of given entries, a roster filled with made-up entries, and the ids it includes.
#include "planner/model/Filter.h"
#include "planner/model/Roster.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace roster_fixture {

/// A filter of entries (property, weight) in the order given, with the switches at their start.
inline Filter FilterOf(std::initializer_list<std::pair<int, float>> entries) {
    Filter filter;
    for (const auto& [property, weight] : entries) {
        filter.mEntries.push_back({property, weight});
    }
    return filter;
}

/// `count` entries made by `make(id)` with ids 0..count-1 in content order, set up at quality 0.
template <class Entry, class Make> void FillRoster(Roster<Entry>& roster, int count, Make make) {
    std::vector<std::unique_ptr<Entry>> entries;
    for (int id = 0; id < count; ++id) {
        entries.push_back(make(id));
    }
    roster.SetEntries(std::move(entries));
    const Filter none;
    roster.Init({none, 0});
}

/// The ids of the included entries, in ranking order.
template <class Entry> std::vector<int> IncludedIds(const Roster<Entry>& roster) {
    std::vector<int> ids;
    for (const Entry* entry : roster.mEntries) {
        if (entry->mIsVisible) {
            ids.push_back(entry->mId);
        }
    }
    return ids;
}

} // namespace roster_fixture
