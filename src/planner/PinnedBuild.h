#pragma once
// The build the player pinned to compare the totals with: its five codes (the build as it was, a
// saved slot or a pasted build text) and the switch that lists only the totals that differ. Kept
// between runs with the build (BuildKeeper) as a build text. It holds codes only; the controller
// adds them up. Main thread only.
#include "saves/model/SavedPlanners.h"

#include <QString>
#include <functional>
#include <optional>

class PinnedBuild {
public:
    /// The pinned codes; nothing while no build is pinned.
    const std::optional<BuildCodes>& Codes() const { return mCodes; }
    bool OnlyDifferences() const { return mOnlyDifferences; }

    /// Pins `codes` (a planner without a code counts as empty), replacing any pinned build.
    void Pin(const BuildCodes& codes);
    void Unpin();
    void SetOnlyDifferences(bool onlyDifferences);

    /// The pinned build as it is kept (a build text with every planner's line); empty while none
    /// is pinned.
    QString KeptText() const;
    /// Pins the build of a kept text; a text without a build leaves nothing pinned.
    void RestoreKept(const QString& text, bool onlyDifferences);

    /// Told after every change.
    std::function<void()> mOnChanged;

private:
    void Changed() const;

    std::optional<BuildCodes> mCodes;
    bool mOnlyDifferences = false;
};
