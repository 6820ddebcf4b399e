/*
 * Scores jewels as items are scored, but with one quality fewer and no level check, so qualities
 * from the wider item range are capped first.
 */
#include "planner/wardrobe/model/Jewel.h"

#include <algorithm>

void Jewel::Init(int id) {
    mIdInArray = id;
}

const ItemProperties& Jewel::GetParams(int quality) const {
    static const ItemProperties kNothing;
    return quality >= 0 && quality < sQualityCount
               ? mColoredParams[static_cast<std::size_t>(quality)]
               : kNothing;
}

float Jewel::GetProperty(int id, int colorId) const {
    // Quality 5 reads list 4; a negative one is not raised and finds no bonus.
    return FirstValueOf(GetParams(std::min(colorId, sQualityCount - 1)), id);
}

bool Jewel::IsCandidate(const FilterSwitches& switches) const {
    return !(switches.mHideDonateItems && mIsDonate);
}

void Jewel::ApplyFilter(const Filter& filter, int globalQuality) {
    // Clears the former score before a hidden jewel returns early.
    mImportance = 0.0f;
    if (!IsCandidate(filter.mSwitches)) {
        return;
    }
    const int quality = std::min(globalQuality, sQualityCount - 1);
    mImportance = filter.Score([this, quality](int p) { return GetProperty(p, quality); });
}
