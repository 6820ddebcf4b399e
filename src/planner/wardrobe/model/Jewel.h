#pragma once
// One jewel kind: a bonus list per quality (0 white .. 4 gold) and a donate flag; its kind names
// its picture. The wardrobe holds every jewel in one array in ranking order; a jewel's kind is
// unique in it and names the jewel in equipment codes. Made from the content at start-up, owned by
// the equipment model.
#include "planner/model/Filter.h"
#include "planner/model/ItemProperty.h"

#include <QString>
#include <array>

class Jewel {
public:
    static constexpr int sQualityCount = 5;

    /// The jewel stands at position `id` of the wardrobe's array.
    void Init(int id);
    /// The bonus list at `quality`; an empty list for a quality outside 0..4.
    const ItemProperties& GetParams(int quality) const;
    /// The first bonus of property `id` at quality min(colorId, 4); 0 when none.
    float GetProperty(int id, int colorId) const;
    /// A candidate at all: not a donate jewel while `switches` hide donate content (jewels have
    /// no level).
    bool IsCandidate(const FilterSwitches& switches) const;
    /// The jewel's rank under `filter` at `globalQuality` (at most gold): 0 for a jewel that is no
    /// candidate, else the filter score.
    void ApplyFilter(const Filter& filter, int globalQuality);

    int mType = 0;
    int mNameId = 0;
    std::array<ItemProperties, sQualityCount> mColoredParams;
    bool mIsDonate = false;
    int mIdInArray = 0;
    float mImportance = 0.0f;
};
