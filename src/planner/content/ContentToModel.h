#pragma once
// What every planner's content step does with what a loader hands it: bonuses as the models hold
// them, and the report of content that failed its checks (a build fault: the message goes to the
// error output and the planner goes on without that content).
#include "planner/content/ContentRecords.h"
#include "planner/model/ItemProperty.h"

#include <QString>
#include <array>

/// `bonuses` as a model's bonus list.
ItemProperties ToItemProperties(const ContentBonusList& bonuses);
/// Bonus lists by quality as a model's.
template <std::size_t N>
std::array<ItemProperties, N> ToQualityLists(const std::array<ContentBonusList, N>& lists) {
    std::array<ItemProperties, N> result;
    for (std::size_t q = 0; q < N; ++q) {
        result[q] = ToItemProperties(lists[q]);
    }
    return result;
}
/// Writes the loader's message to the error output.
void ReportContentError(const QString& error);
