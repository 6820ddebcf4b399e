#pragma once
// The buyer's offer list: records in the server's order (newest update first), linked through
// their mNext and mPrev, from the head to the tail. The list keeps its records alive; a record
// taken out lives on only where someone else holds it. Taking records out destroys their tiles
// (MarketItem::DestroyGui, which also sets their unique id to -1), after telling whoever shows
// them (mOnRemove). Every operation leaves the head, the tail and both link directions of the
// remaining records consistent. Records are found by unique id in constant time, so a list of
// thousands costs its walk nothing. Main thread only.
#include "exchange/model/MarketItem.h"

#include <QtGlobal>
#include <functional>
#include <memory>
#include <unordered_map>

class MarketItemList {
public:
    using Record = std::shared_ptr<MarketItem>;

    MarketItem* First() const { return mFirst; }
    MarketItem* Last() const { return mLast; }
    bool IsEmpty() const { return mFirst == nullptr; }
    std::size_t Size() const { return mRecords.size(); }
    bool Contains(const MarketItem* record) const;
    /// The record that owns `record`'s place, none when it is not in the list.
    Record Holder(const MarketItem* record) const;

    /// The record with this unique id; none for -1 or when none has it.
    Record Find(qint32 uniqueId) const;
    /// Whether `record` stands before `other` (both in the list).
    bool IsBefore(const MarketItem* record, const MarketItem* other) const;
    /// Puts `record` at the head; a record already in the list is moved there.
    void PushFront(Record record);
    /// Puts `record` directly after `prev` (which must be in the list); a record already in the
    /// list is moved there. Nothing when `record` is `prev`.
    void InsertAfter(MarketItem* prev, Record record);
    /// Takes `record` out and destroys its tile; nothing when it is not in the list.
    void Remove(MarketItem* record);
    /// Takes out every record after `record` (destroying their tiles): `record` becomes the tail.
    void CutAfter(MarketItem* record);
    /// Takes out every record.
    void Clear();

    /// Runs for each record about to be taken out, before its tile is destroyed; may be empty.
    std::function<void(MarketItem&)> mOnRemove;

private:
    /// Owns `record` and finds it by its unique id from now on.
    void Index(Record record);
    /// Unlinks `record` without destroying anything; it stays owned.
    void Unlink(MarketItem* record);

    MarketItem* mFirst = nullptr;
    MarketItem* mLast = nullptr;
    std::unordered_map<const MarketItem*, Record> mRecords;
    /// The records by the unique id they were put in with (a record's id is -1 once it is out).
    std::unordered_map<qint32, MarketItem*> mByUniqueId;
};
