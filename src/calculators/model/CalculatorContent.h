#pragma once
// Loads the calculators' content (format: assets/content/README.md): troops.json, the troop kinds
// of the army calculator with what one troop of each tier costs and gives, and speedups.json, the
// tabs of the speed-up and energy calculator with their items. The app passes the compiled-in
// resources (":/content/troops.json", ":/content/speedups.json"). Names are words-table lines.
#include "calculators/model/TroopValues.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct TroopKindRecord {
    int32_t mName = 0;
    /// One troop of each tier, lowest first.
    std::vector<TroopValues> mTiers;
};

struct SpeedUpItemRecord {
    int32_t mName = 0;
    /// Minutes one item is worth, or in an energy tab the energy it gives.
    int32_t mAmount = 0;
};

struct SpeedUpTabRecord {
    int32_t mName = 0;
    bool mIsEnergy = false;
    std::vector<SpeedUpItemRecord> mItems;
};

/// The troop kinds of the file at `path` in file order, or the first problem found, naming the
/// file and the entry ("troops.json: troops[2]: tiers[4]: seconds 0 out of range 1..1000000000").
/// Every kind has at least one tier; costs and might are 0 and up, seconds 1 and up.
ContentResult<std::vector<TroopKindRecord>> LoadTroops(const QString& path);
ContentResult<std::vector<TroopKindRecord>> ParseTroops(const QByteArray& json,
                                                        const QString& fileName);

/// The tabs of the file at `path` in file order, or the first problem found. Every tab has at
/// least one item; an item is worth 1 to 1000000 minutes (or energy).
ContentResult<std::vector<SpeedUpTabRecord>> LoadSpeedUps(const QString& path);
ContentResult<std::vector<SpeedUpTabRecord>> ParseSpeedUps(const QByteArray& json,
                                                           const QString& fileName);

inline constexpr ContentFile<std::vector<TroopKindRecord>> kTroopsFile{"troops", ParseTroops};
inline constexpr ContentFile<std::vector<SpeedUpTabRecord>> kSpeedUpsFile{"speedups",
                                                                          ParseSpeedUps};

// The records' fields for the packed form (PackedContent.h).
template <class Io> void Pack(Io& io, TroopKindRecord& kind) {
    io(kind.mName, kind.mTiers);
}
template <class Io> void Pack(Io& io, SpeedUpItemRecord& item) {
    io(item.mName, item.mAmount);
}
template <class Io> void Pack(Io& io, SpeedUpTabRecord& tab) {
    io(tab.mName, tab.mIsEnergy, tab.mItems);
}
