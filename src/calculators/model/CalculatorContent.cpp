/*
 * Turns JSON content into typed records and stops at the first problem. ParseTroops() and
 * ParseSpeedUps() hand ParseList() a lambda that reads one entry; ParseList() takes the array out
 * of the text and ReadObjects() walks it, and the lambdas use ReadObjects() again for the nested
 * tiers or items. A failed entry fails the reader around it, up to the root reader, whose error
 * becomes the result, so a partial list is never returned.
 */
#include "calculators/model/CalculatorContent.h"

#include "planner/content/EntryReader.h"

#include <limits>

namespace {
constexpr int32_t kLargestValue = 1000000000;
constexpr int32_t kLargestAmount = 1000000;

/// The objects of `list`, each read by `read` (from an EntryReader placed at `noun` and its
/// index after `where`); nothing, with `reader` failed, at the first that does not read. An empty
/// list fails too.
template <typename Record, typename Read>
std::vector<Record> ReadObjects(EntryReader& reader, const QJsonArray& list, const QString& field,
                                Read read) {
    // The reader may already have failed on the name or on the list itself; stopping here avoids
    // reporting an empty list over the real cause.
    if (reader.Failed()) {
        return {};
    }
    if (list.isEmpty()) {
        reader.Fail(QStringLiteral("field \"%1\" must not be empty").arg(field));
        return {};
    }
    std::vector<Record> records;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString place = QStringLiteral("%1[%2]").arg(field).arg(i);
        if (!list.at(i).isObject()) {
            reader.Fail(QStringLiteral("%1 must be an object").arg(place));
            return {};
        }
        // Each element gets a reader placed at its field and index, such as tiers[4]. Its error is
        // passed to the enclosing reader, so the place in the message grows level by level.
        EntryReader entry(list.at(i).toObject(), place);
        Record record = read(entry);
        // `read` returns a record even after a failure, so this test must come before the record
        // is stored.
        if (entry.Failed()) {
            reader.Fail(entry.Error());
            return {};
        }
        records.push_back(std::move(record));
    }
    return records;
}

/// The entries of the list under `key` of the JSON text, each read by `read`.
template <typename Record, typename Read>
ContentResult<std::vector<Record>> ParseList(const QByteArray& json, const QString& fileName,
                                             const QString& key, Read read) {
    using Result = ContentResult<std::vector<Record>>;
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, key);
    if (!list.IsOk()) {
        return Result::Failure(list.Error());
    }
    // Built on an empty object because ParseContentList() has already extracted the list; this
    // reader only carries the file name and the failure state.
    EntryReader root(QJsonObject(), fileName);
    std::vector<Record> records = ReadObjects<Record>(root, list.Value(), key, read);
    return root.Failed() ? Result::Failure(root.Error()) : Result::Success(std::move(records));
}

int32_t Name(EntryReader& entry) {
    return entry.Number(QStringLiteral("name"), 0, std::numeric_limits<int32_t>::max());
}

TroopValues ReadTier(EntryReader& tier) {
    TroopValues values{};
    // Pairs each JSON key with its slot, so the order here need not follow the enum. A new value
    // needs an entry here or its slot stays 0.
    const std::pair<const char*, TroopValue> kFields[] = {
        {"food", TroopValue::Food}, {"stone", TroopValue::Stone}, {"timber", TroopValue::Timber},
        {"ore", TroopValue::Ore},   {"gold", TroopValue::Gold},   {"might", TroopValue::Might}};
    for (const auto& [field, value] : kFields) {
        ValueOf(values, value) = tier.Number(QString::fromLatin1(field), 0, kLargestValue);
    }
    // Read apart from the table because its lower bound is 1, not 0.
    ValueOf(values, TroopValue::Time) = tier.Number(QStringLiteral("seconds"), 1, kLargestValue);
    return values;
}
} // namespace

ContentResult<std::vector<TroopKindRecord>> ParseTroops(const QByteArray& json,
                                                        const QString& fileName) {
    return ParseList<TroopKindRecord>(
        json, fileName, QStringLiteral("troops"), [](EntryReader& entry) {
            TroopKindRecord kind;
            kind.mName = Name(entry);
            // Runs even if the name failed to read: ReadObjects() then returns at once, and the
            // caller discards the half-filled record.
            kind.mTiers = ReadObjects<TroopValues>(entry, entry.List(QStringLiteral("tiers")),
                                                   QStringLiteral("tiers"), ReadTier);
            return kind;
        });
}

ContentResult<std::vector<TroopKindRecord>> LoadTroops(const QString& path) {
    return LoadContentFile<std::vector<TroopKindRecord>>(path, ParseTroops);
}

ContentResult<std::vector<SpeedUpTabRecord>> ParseSpeedUps(const QByteArray& json,
                                                           const QString& fileName) {
    return ParseList<SpeedUpTabRecord>(
        json, fileName, QStringLiteral("tabs"), [](EntryReader& entry) {
            SpeedUpTabRecord tab;
            tab.mName = Name(entry);
            tab.mIsEnergy = entry.Flag(QStringLiteral("energy"));
            tab.mItems = ReadObjects<SpeedUpItemRecord>(
                entry, entry.List(QStringLiteral("items")), QStringLiteral("items"),
                [](EntryReader& item) {
                    // Braced initialisers are evaluated left to right, so the name is read before
                    // the amount.
                    return SpeedUpItemRecord{
                        Name(item), item.Number(QStringLiteral("amount"), 1, kLargestAmount)};
                });
            return tab;
        });
}

ContentResult<std::vector<SpeedUpTabRecord>> LoadSpeedUps(const QString& path) {
    return LoadContentFile<std::vector<SpeedUpTabRecord>>(path, ParseSpeedUps);
}
