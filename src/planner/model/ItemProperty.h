#pragma once
// One bonus: a property and its value in the property's unit (percentage points for percent
// properties, an absolute amount for flat ones). The unit of all content data: items, jewels,
// heroes and familiars carry lists of these per quality, and the planners add them into the totals.
#include "planner/model/EnumItemProperty.h"

#include <cstdint>
#include <vector>

struct ItemProperty {
    /// The property, 0..105 (97 is NONE: adds to a row that is never shown).
    int32_t mType = static_cast<int32_t>(EnumItemProperty::NONE);
    float mValue = 0.0f;
};

/// A bonus list: what one object gives at one quality.
using ItemProperties = std::vector<ItemProperty>;

/// The value of the first bonus of property `type` in `list`; 0 when there is none.
inline float FirstValueOf(const ItemProperties& list, int type) {
    for (const ItemProperty& bonus : list) {
        if (bonus.mType == type) {
            return bonus.mValue;
        }
    }
    return 0.0f;
}
