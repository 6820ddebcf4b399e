/*
 * Keeps two structures in step: the mNext and mPrev chain gives the order, and mRecords maps a raw
 * pointer to the shared pointer that keeps it alive. Moving a listed record relinks it and reuses
 * its ownership entry, so its tile survives. Remove is where ownership ends, and CutAfter and
 * Clear go through it.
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
    // Records whose tile was destroyed carry -1, so a negative id must not match.
    if (uniqueId < 0) {
        return nullptr;
    }
    for (MarketItem* record = mFirst; record; record = record->mNext) {
        if (record->mUniqueId == uniqueId) {
            return Holder(record);
        }
    }
    return nullptr;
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
    // PushFront relies on this reset: it does not set mPrev itself, and the head must have none.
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
        mRecords.emplace(raw, std::move(record));
    }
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
        mRecords.emplace(raw, std::move(record));
    }
    raw->mPrev = prev;
    // Read after Unlink, which may have changed it: moving C after A in A, B, C first leaves A, B,
    // then gives A, C, B.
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
    kept->DestroyGui();
}

void MarketItemList::CutAfter(MarketItem* record) {
    if (!Contains(record)) {
        return;
    }
    // Remove relinks record->mNext to the following record, so the loop ends once `record` is the
    // tail.
    while (record->mNext) {
        Remove(record->mNext);
    }
}

void MarketItemList::Clear() {
    while (mFirst) {
        Remove(mFirst);
    }
}
