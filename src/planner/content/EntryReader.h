#pragma once
// Reading the JSON content files: the file itself, typed fields of one entry with messages that
// say where the problem is, and lists of entries named by a key of their own. Used by the content
// loaders only.
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

/// The list under `key` of the top-level object of the JSON text `json`; `fileName` starts every
/// message.
ContentResult<QJsonArray> ParseContentList(const QByteArray& json, const QString& fileName,
                                           const QString& key);

/// The bytes of the file at `path`; the message names the file when it cannot be read.
ContentResult<QByteArray> ReadContentFile(const QString& path);

/// The file name part of `path` ("items.json" for ":/content/items.json"), used in messages.
QString ContentFileName(const QString& path);

/// Reads the file at `path` and hands its bytes and file name to `parse`.
template <typename T, typename Parser>
ContentResult<T> LoadContentFile(const QString& path, Parser parse) {
    ContentResult<QByteArray> bytes = ReadContentFile(path);
    if (!bytes.IsOk()) {
        return ContentResult<T>::Failure(bytes.Error());
    }
    return parse(bytes.Value(), ContentFileName(path));
}

/// Where an entry is, for messages ("items.json: item 17 (slot MAIN_HAND)"): written only when a
/// message needs it, so reading sound content builds no text per entry.
using EntryPlace = std::function<QString()>;

/// Reads the fields of one JSON object. A field that is missing, of the wrong type or out of range
/// records a message prefixed with the entry's place and yields a harmless default, so a loader
/// reads all fields first and then asks Failed(). Only the first problem is kept. Unknown fields
/// are ignored. The place must outlive the reader.
class EntryReader {
public:
    EntryReader(QJsonObject entry, EntryPlace where);
    EntryReader(QJsonObject entry, QString where);

    /// A whole number within min..max.
    int32_t Number(const QString& field, int32_t min, int32_t max);
    /// A whole number within min..max where the content may leave it out: `fallback` when the
    /// field is missing, not a whole number or out of range, and no problem is recorded.
    int32_t OptionalNumber(const QString& field, int32_t min, int32_t max, int32_t fallback) const;
    bool Flag(const QString& field);
    QJsonArray List(const QString& field);
    /// A list of whole numbers, each within min..max.
    std::vector<int32_t> NumberList(const QString& field, int32_t min, int32_t max);
    /// One bonus list: {"property": 0..105 but not 97, "value": number} objects.
    ContentBonusList Bonuses(const QString& field);
    /// One bonus object that may name NONE (97): a bonus that gives nothing.
    ContentBonus BonusOrNone(const QString& field);
    /// Exactly N bonus lists (one per quality), each a list of {"property": 0..105 but not 97,
    /// "value": number}.
    template <std::size_t N> std::array<ContentBonusList, N> BonusLists(const QString& field) {
        std::vector<ContentBonusList> lists = ReadBonusLists(field, N);
        std::array<ContentBonusList, N> result;
        if (lists.size() == N) {
            std::move(lists.begin(), lists.end(), result.begin());
        }
        return result;
    }

    /// Records `message` about this entry unless a problem is already recorded.
    void Fail(const QString& message);
    bool Failed() const { return !mError.isEmpty(); }
    /// The first problem, with the entry's place; empty when none.
    const QString& Error() const { return mError; }

private:
    /// The field's value, recording a message when it is missing.
    QJsonValue Field(const QString& field);
    /// `value` as a whole number within min..max; `name` says which in the message.
    int32_t CheckedNumber(const QJsonValue& value, const QString& name, int32_t min, int32_t max);
    std::vector<ContentBonusList> ReadBonusLists(const QString& field, std::size_t count);
    ContentBonusList BonusList(const QJsonValue& list, const EntryPlace& place);
    /// The bonus object `value` at `place`; NONE is refused unless `allowNone`.
    ContentBonus ReadBonus(const QJsonValue& value, const EntryPlace& place, bool allowNone);

    QJsonObject mEntry;
    EntryPlace mWhere;
    QString mError;
};

/// The entries of the list under `listKey` of the JSON text `json`, each named by the whole number
/// under `keyField`: every key of 0..keyCount-1 exactly once (`keyCount` 0: as many as the list
/// holds), in any order; the records come in list order. `fill(entry, key)` reads the rest of an
/// entry and returns its record; its reader's place names the entry and its key ("heroes.json:
/// hero 4 (id 12)"). Messages name the file and the entry: "jewels.json: jewel 4: kind 2 appears
/// twice", "jewels.json: jewel kind 32 missing".
template <typename Record, typename Fill>
ContentResult<std::vector<Record>>
ParseKeyedList(const QByteArray& json, const QString& fileName, const QString& listKey,
               const QString& noun, const QString& keyField, int32_t keyCount, Fill fill) {
    using Result = ContentResult<std::vector<Record>>;
    ContentResult<QJsonArray> list = ParseContentList(json, fileName, listKey);
    if (!list.IsOk()) {
        return Result::Failure(list.Error());
    }
    const QJsonArray& entries = list.Value();
    const int32_t count = keyCount > 0 ? keyCount : static_cast<int32_t>(entries.size());
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    std::vector<Record> records;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const EntryPlace where = [&fileName, &noun, i] {
            return QStringLiteral("%1: %2 %3").arg(fileName, noun).arg(i);
        };
        if (!entries.at(i).isObject()) {
            return Result::Failure(where() + QStringLiteral(": must be an object"));
        }
        const QJsonObject object = entries.at(i).toObject();
        EntryReader keyReader(object, where);
        const int32_t key = keyReader.Number(keyField, 0, count - 1);
        if (keyReader.Failed()) {
            return Result::Failure(keyReader.Error());
        }
        if (seen[static_cast<std::size_t>(key)]) {
            return Result::Failure(where() +
                                   QStringLiteral(": %1 %2 appears twice").arg(keyField).arg(key));
        }
        seen[static_cast<std::size_t>(key)] = true;
        const EntryPlace keyed = [&where, &keyField, key] {
            return where() + QStringLiteral(" (%1 %2)").arg(keyField).arg(key);
        };
        EntryReader entry(object, keyed);
        Record record = fill(entry, key);
        if (entry.Failed()) {
            return Result::Failure(entry.Error());
        }
        records.push_back(std::move(record));
    }
    const auto missing = std::find(seen.begin(), seen.end(), false);
    if (missing != seen.end()) {
        return Result::Failure(QStringLiteral("%1: %2 %3 %4 missing")
                                   .arg(fileName, noun, keyField)
                                   .arg(missing - seen.begin()));
    }
    return Result::Success(std::move(records));
}
