/*
 * Keeps the records in two maps, one owning them by address and one finding them by unique id, and
 * their order in the records' own links. Both insertions first unlink a record already present or
 * index a new one, then set its links. CutAfter and Clear go through Remove, so each record taken
 * out passes the same steps.
 */
#include "exchange/model/MarketItemList.h"

bool MarketItemList::Contains(const MarketItem* record) const {
    return record && mRecords.contains(record);
}

MarketItemList::Record MarketItemList::Holder(const MarketItem* record) const {
    const auto found = mRecords.find(record);
    return found == mRecords.end() ? nullptr : found->second;
}

MarketItemList::Record MarketItemList::Find(qint32 uniqueId) const {
    if (uniqueId < 0) {
        return nullptr;
    }
    // A record whose id changed since it came in (DestroyGui sets -1) is not found by the old one.
    const auto found = mByUniqueId.find(uniqueId);
    if (found == mByUniqueId.end() || found->second->mUniqueId != uniqueId) {
        return nullptr;
    }
    return Holder(found->second);
}

bool MarketItemList::IsBefore(const MarketItem* record, const MarketItem* other) const {
    if (!Contains(record) || !Contains(other)) {
        return false;
    }
    for (const MarketItem* at = record->mNext; at; at = at->mNext) {
        if (at == other) {
            return true;
        }
    }
    return false;
}

void MarketItemList::Index(Record record) {
    // A second record with the same id takes over this entry, while the earlier one stays owned
    // and linked.
    mByUniqueId[record->mUniqueId] = record.get();
    const MarketItem* raw = record.get();
    mRecords.emplace(raw, std::move(record));
}

void MarketItemList::Unlink(MarketItem* record) {
    if (record->mPrev) {
        record->mPrev->mNext = record->mNext;
    } else if (mFirst == record) {
        mFirst = record->mNext;
    }
    if (record->mNext) {
        record->mNext->mPrev = record->mPrev;
    } else if (mLast == record) {
        mLast = record->mPrev;
    }
    record->mNext = nullptr;
    record->mPrev = nullptr;
}

void MarketItemList::PushFront(Record record) {
    MarketItem* raw = record.get();
    if (!raw) {
        return;
    }
    if (Contains(raw)) {
        Unlink(raw);
    } else {
        Index(std::move(record));
    }
    // Unlink has already moved the head on, so a record that was the head does not end up linked
    // to itself.
    raw->mNext = mFirst;
    if (mFirst) {
        mFirst->mPrev = raw;
    }
    mFirst = raw;
    if (!mLast) {
        mLast = raw;
    }
}

void MarketItemList::InsertAfter(MarketItem* prev, Record record) {
    MarketItem* raw = record.get();
    if (!raw || raw == prev || !Contains(prev)) {
        return;
    }
    if (Contains(raw)) {
        Unlink(raw);
    } else {
        Index(std::move(record));
    }
    raw->mPrev = prev;
    // The next link is read only after Unlink: with A, B and B put after A again, A's next is by
    // now none, not B.
    raw->mNext = prev->mNext;
    if (prev->mNext) {
        prev->mNext->mPrev = raw;
    } else {
        mLast = raw;
    }
    prev->mNext = raw;
}

void MarketItemList::Remove(MarketItem* record) {
    if (!Contains(record)) {
        return;
    }
    Unlink(record);
    // The list may hold the last reference: keep the record alive until its tile is gone.
    const Record kept = Holder(record);
    mRecords.erase(record);
    const auto indexed = mByUniqueId.find(record->mUniqueId);
    // The entry may belong to a later record with the same id, which must stay findable. The
    // lookup comes before DestroyGui, which resets the id.
    if (indexed != mByUniqueId.end() && indexed->second == record) {
        mByUniqueId.erase(indexed);
    }
    // The callback sees a record already out of the list, but with its unique id and tile still in
    // place.
    if (mOnRemove) {
        mOnRemove(*kept);
    }
    kept->DestroyGui();
}

void MarketItemList::CutAfter(MarketItem* record) {
    if (!Contains(record)) {
        return;
    }
    while (record->mNext) {
        // Unlink moves this next link on to the following record, so the loop ends at the tail.
        Remove(record->mNext);
    }
}

void MarketItemList::Clear() {
    while (mFirst) {
        Remove(mFirst);
    }
}
