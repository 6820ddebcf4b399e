#pragma once
// What a hero and a familiar have in common: a candidate of a planner that takes any number of its
// entries into the build (a roster) instead of one per slot. An entry has a content id (its name
// line, and what codes store) and a donate flag, and the planner's state for it: included or
// excluded, locked, its place in the ranking and its filter score. Locked entries keep their
// inclusion (and heroes their quality) through the filter and clearing. It knows no widget: its
// tile subscribes to `mOnChanged`.
#include "planner/model/Filter.h"

#include <functional>

/// What a roster's rules need of the app: the filter panel's filter (its switches also say whether
/// donate content is hidden) and the global quality (heroes; familiars have no quality).
struct RosterInputs {
    const Filter& mFilter;
    int mGlobalQuality = 0;
};

class RosterEntry {
public:
    virtual ~RosterEntry() = default;

    /// Score 0 and, unless locked, included exactly when the entry is not donate content the
    /// filter hides (heroes also take the global quality).
    virtual void Clear(const RosterInputs& inputs);
    /// The value of the entry's first bonus of property `id`, 0 when none (the filter score
    /// also looks up army-wide counterparts through it).
    virtual float GetProperty(int id) const = 0;
    /// Clears, then scores: 0 for an excluded entry (hidden donate content, or locked while
    /// excluded); the filter score with a filter; 1000 - id without one, so that entries fall back
    /// to ascending id order. An unlocked entry is then included exactly when it scores above 0.
    void ApplyFilter(const RosterInputs& inputs);

    /// Includes or excludes the entry.
    void SetVisible(bool isVisible);
    void SetLocked(bool isLocked);
    /// Tells the entry's tile that its state changed.
    void Refresh() const;

    int mId = -1;
    bool mIsDonate = false;
    /// Included in the build.
    bool mIsVisible = true;
    /// The entry's position in its roster's ranking.
    int mIdInArray = 0;
    bool mLocked = false;
    /// The rank score of the last ApplyFilter.
    float mImportance = 0.0f;
    /// Called after every change of inclusion, lock or (heroes) quality.
    std::function<void()> mOnChanged;
};
