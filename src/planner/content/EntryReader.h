#pragma once
// Reading the JSON content files: the file itself, and typed fields of one entry with messages that
// say where the problem is. Used by the item and jewel loaders only.
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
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

/// Reads the fields of one JSON object. A field that is missing, of the wrong type or out of range
/// records a message prefixed with the entry's place (`where`, e.g. "items.json: item 17 (slot
/// MAIN_HAND)") and yields a harmless default, so a loader reads all fields first and then asks
/// Failed(). Only the first problem is kept. Unknown fields are ignored.
class EntryReader {
public:
    EntryReader(QJsonObject entry, QString where);

    /// A whole number within min..max.
    int32_t Number(const QString& field, int32_t min, int32_t max);
    /// A whole number within min..max where the content may leave it out: `fallback` when the
    /// field is missing, not a whole number or out of range, and no problem is recorded.
    int32_t OptionalNumber(const QString& field, int32_t min, int32_t max, int32_t fallback) const;
    bool Flag(const QString& field);
    QJsonArray List(const QString& field);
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
    std::vector<ContentBonusList> ReadBonusLists(const QString& field, std::size_t count);
    ContentBonusList BonusList(const QJsonValue& list, const QString& place);

    QJsonObject mEntry;
    QString mWhere;
    QString mError;
};
