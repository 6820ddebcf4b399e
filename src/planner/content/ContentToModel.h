#pragma once
// What every planner's content step does with what a loader hands it: bonuses as the models hold
// them, and the report of content that failed its checks (a build fault: the message goes to the
// error output and the planner goes on without that content).
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"
#include "planner/content/ContentSource.h"
#include "planner/model/ItemProperty.h"
#include "planner/model/Roster.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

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

/// Gives `roster` an entry made by `make` for every record of `file` in `source`, in content
/// order; content that fails its checks is reported and leaves the roster without entries.
template <class Entry, class Record>
void LoadRoster(Roster<Entry>& roster, const ContentSource& source,
                const ContentFile<std::vector<Record>>& file,
                std::unique_ptr<Entry> (*make)(const Record&)) {
    ContentResult<std::vector<Record>> records = source.Load(file);
    if (!records.IsOk()) {
        ReportContentError(records.Error());
        return;
    }
    std::vector<std::unique_ptr<Entry>> entries;
    for (const Record& record : records.Value()) {
        entries.push_back(make(record));
    }
    roster.SetEntries(std::move(entries));
}
