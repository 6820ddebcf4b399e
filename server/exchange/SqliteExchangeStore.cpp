/*
 * Each write here follows one path: check and compute what it needs from the index and the two
 * marks (newest stamp, last unique id), run its statements through `Database::Atomically`,
 * register an undo, and only then change the index and any mark that moves. A database failure
 * therefore returns before anything in memory has changed. `Create` runs `Prepare` and then
 * `Load`, which fills the index and the marks in stamp order. Only `Whole` goes back to the table
 * for an offer's texts. Both kinds of removal share `RemoveKeepingTheMarks`.
 */
#include "server/exchange/SqliteExchangeStore.h"

#include "server/exchange/OfferColumns.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace server {

namespace {

using protocol::messages::MarketOffer;

// Binds the account's values to consecutive parameters from `firstIndex`, in the order
// `ForEachAccountValue` visits them. The SQL pairs columns and values by position alone, so that
// order must match `AccountColumns`. `List` starts after the key columns, `Change` at 2.
void BindAccount(Statement& statement, int firstIndex, const MarketOffer& offer) {
    int index = firstIndex;
    ForEachAccountValue(offer, Columns::All, [&](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
            statement.Bind(index++, value ? 1 : 0);
        } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            statement.Bind(index++, std::string_view(value));
        } else {
            statement.Bind(index++, value);
        }
    });
}

/// Reads the account's `columns` from the row, in the order of AccountColumnList.
void ReadAccount(const Statement& statement, int firstColumn, Columns columns, MarketOffer& offer) {
    // Advances only for the values visited, so with `Columns::Texts` the first text is at
    // `firstColumn` and the offer's other fields keep what they held.
    int column = firstColumn;
    ForEachAccountValue(offer, columns, [&](auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) {
            value = statement.Int(column++) != 0;
        } else if constexpr (std::is_same_v<Value, std::string>) {
            value = statement.Text(column++);
        } else if constexpr (std::is_same_v<Value, std::int64_t>) {
            value = statement.Int64(column++);
        } else {
            value = statement.Int(column++);
        }
    });
}

} // namespace

std::unique_ptr<SqliteExchangeStore> SqliteExchangeStore::Create(Database& database,
                                                                 std::string& error) {
    // The constructor is private, so `std::make_unique` could not call it.
    std::unique_ptr<SqliteExchangeStore> store(new SqliteExchangeStore(database));
    if (!store->Prepare(error) || !store->Load(error)) {
        return nullptr;
    }
    return store;
}

bool SqliteExchangeStore::Prepare(std::string& error) {
    // Checked before any SQL is built, because the statements below match table columns to the
    // offer's fields by position.
    if (!ColumnsMatchTheAddForm()) {
        error = "the offers table does not match the add form";
        return false;
    }
    const std::string columns = AccountColumnList(Columns::All);
    const std::string insert =
        "INSERT INTO offers (" + std::string(KeyColumns) + ", " + columns + ") VALUES (" +
        Placeholders('?', 1, KeyColumnCount + std::size(AccountColumns)) + ")";
    std::string change = "UPDATE offers SET ";
    for (std::size_t i = 0; i < std::size(AccountColumns); ++i) {
        // ?1 is the unique id in the WHERE clause, so column i takes ?(2 + i): the first ?2, the
        // second ?3.
        change += std::string(i == 0 ? "" : ", ") + AccountColumns[i] + " = ?" +
                  std::to_string(2 + static_cast<int>(i));
    }
    change += " WHERE unique_id = ?1";
    mInsert = mDatabase.Prepare(insert.c_str(), error);
    mChange = mDatabase.Prepare(change.c_str(), error);
    mSaveState = mDatabase.Prepare(
        "UPDATE exchange_state SET newest_update_time = ?1, last_unique_id = ?2 WHERE id = 1",
        error);
    mBump = mDatabase.Prepare(
        "UPDATE offers SET update_stamp = ?2, changed_at = ?3 WHERE unique_id = ?1", error);
    mDelete = mDatabase.Prepare("DELETE FROM offers WHERE unique_id = ?1", error);
    const std::string texts =
        "SELECT " + AccountColumnList(Columns::Texts) + " FROM offers WHERE unique_id = ?1";
    mTexts = mDatabase.Prepare(texts.c_str(), error);
    // A failed statement does not stop the ones after it from being prepared; a single null here
    // fails the whole preparation.
    return mInsert && mChange && mSaveState && mBump && mDelete && mTexts;
}

bool SqliteExchangeStore::Load(std::string& error) {
    const auto state = mDatabase.Prepare(
        "SELECT newest_update_time, last_unique_id FROM exchange_state WHERE id = 1", error);
    if (!state || state->Step() != SQLITE_ROW) {
        error = mDatabase.Describe("cannot read the exchange's state");
        return false;
    }
    // The saved marks can lag behind the rows, since listings and bumps do not write them; the
    // loop below raises them where needed. With a saved id of 7 and rows up to 9, the next listing
    // gets 10; with rows up to 5 it gets 8, so the id of a deleted offer is not given again.
    mNewestStamp = state->Int(0);
    mLastUniqueId = state->Int(1);
    // The texts stay on disk: only Whole reads them.
    const std::string select = "SELECT " + std::string(KeyColumns) + ", " +
                               AccountColumnList(Columns::Numbers) +
                               " FROM offers ORDER BY update_stamp";
    const auto offers = mDatabase.Prepare(select.c_str(), error);
    if (!offers) {
        return false;
    }
    int step = SQLITE_ROW;
    // The rows come sorted by stamp, so from the second one on the `<=` test below means a
    // repeated stamp.
    std::int32_t lastStamp = std::numeric_limits<std::int32_t>::min();
    while ((step = offers->Step()) == SQLITE_ROW) {
        StoredOffer stored;
        stored.offer.mUniqueId = offers->Int(0);
        stored.slot = offers->Int(1);
        stored.offer.mUserId = offers->Int(2);
        stored.offer.mUpdateTime = offers->Int(3);
        stored.changedAt = offers->Int(4);
        ReadAccount(*offers, KeyColumnCount, Columns::Numbers, stored.offer);
        // Slots and stamps are unique by the store's own rules, not by the table's.
        if (stored.slot < 0 || mIndex.SlotTaken(stored.slot) ||
            stored.offer.mUpdateTime <= lastStamp) {
            error = "offer " + std::to_string(stored.offer.mUniqueId) + " repeats slot " +
                    std::to_string(stored.slot) + " or stamp " +
                    std::to_string(stored.offer.mUpdateTime);
            return false;
        }
        lastStamp = stored.offer.mUpdateTime;
        mLastUniqueId = std::max(mLastUniqueId, stored.offer.mUniqueId);
        mNewestStamp = std::max(mNewestStamp, stored.offer.mUpdateTime);
        mIndex.Add(std::move(stored));
    }
    // The loop also ends when a step fails; without this check a half-read table would pass for a
    // complete one.
    if (step != SQLITE_DONE) {
        error = mDatabase.Describe("cannot read the offers");
        return false;
    }
    return true;
}

// Only SQLITE_DONE counts as success, which suits the inserts, updates and deletes given to it:
// they return no rows, so one step finishes them.
std::optional<StoreError> SqliteExchangeStore::Run(Statement& statement, const char* what) {
    const Statement::Use use(statement);
    if (statement.Step() != SQLITE_DONE) {
        return mDatabase.Failure(what);
    }
    return std::nullopt;
}

// Must be called before the marks and the index change, because it captures the marks as they are
// now. Undoing a listing removes the offer, undoing a change or a bump swaps the old one back in,
// and undoing a removal finds nothing to remove and only adds. The offer is looked up again by
// slot and id rather than held by reference. Each undo sets the marks to its own captured values,
// so when a turn holds several they have to run newest first.
void SqliteExchangeStore::UndoLater(std::int32_t slot, std::int32_t uniqueId,
                                    std::optional<StoredOffer> before) {
    mDatabase.OnUndo([this, slot, uniqueId, before = std::move(before), newestStamp = mNewestStamp,
                      lastUniqueId = mLastUniqueId] {
        if (const StoredOffer* now = mIndex.Find(slot, uniqueId)) {
            mIndex.Remove(*now);
        }
        // The old offer has the same slot, so the current one has to leave it first.
        if (before) {
            mIndex.Add(*before);
        }
        mNewestStamp = newestStamp;
        mLastUniqueId = lastUniqueId;
    });
}

StoreResult<MarketOffer> SqliteExchangeStore::Whole(const StoredOffer& stored) {
    const Statement::Use use(*mTexts);
    mTexts->Bind(1, stored.offer.mUniqueId);
    // A missing row is a failure too, not an offer with empty texts.
    if (mTexts->Step() != SQLITE_ROW) {
        return mDatabase.Failure("cannot read the offer's texts");
    }
    // A copy is filled in, so the texts do not end up in `stored`.
    MarketOffer whole = stored.offer;
    ReadAccount(*mTexts, 0, Columns::Texts, whole);
    return whole;
}

StoreResult<const StoredOffer*> SqliteExchangeStore::List(const MarketOffer& offer,
                                                          std::int32_t changedAt,
                                                          const WriteCheck& admit) {
    // A refusal is a successful result holding null, which callers must tell apart from a
    // StoreError.
    if (admit && !admit()) {
        return nullptr;
    }
    StoredOffer stored{mIndex.FreeSlot(), offer, changedAt};
    // Tested before the addition below, which would overflow at 2147483647.
    if (mLastUniqueId == std::numeric_limits<std::int32_t>::max()) {
        return StoreError{StoreError::Kind::Failed, "the exchange's unique ids ran out"};
    }
    if (!mIndex.NextStamp(mNewestStamp, stored.changedAt, stored.offer.mUpdateTime)) {
        return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
    }
    stored.offer.mUniqueId = mLastUniqueId + 1;
    stored.offer.mExpireTime = 0;
    mInsert->Bind(1, stored.offer.mUniqueId);
    mInsert->Bind(2, stored.slot);
    mInsert->Bind(3, stored.offer.mUserId);
    mInsert->Bind(4, stored.offer.mUpdateTime);
    mInsert->Bind(5, stored.changedAt);
    BindAccount(*mInsert, KeyColumnCount + 1, stored.offer);
    if (auto failed = mDatabase.Atomically(
            "cannot list the offer", [&] { return Run(*mInsert, "cannot list the offer"); })) {
        return *failed;
    }
    // A listing has no earlier offer to put back, and the marks captured are those from before the
    // two assignments below.
    UndoLater(stored.slot, stored.offer.mUniqueId, std::nullopt);
    mLastUniqueId = stored.offer.mUniqueId;
    mNewestStamp = stored.offer.mUpdateTime;
    // `stored` is moved from here, so its id and stamp have to be read before this.
    return &mIndex.Add(std::move(stored));
}

// Rewrites the account columns alone: the row's slot, unique id, stamp and `changed_at` stay as
// they were.
StoreResult<bool> SqliteExchangeStore::Change(const StoredOffer& stored, const MarketOffer& offer) {
    mChange->Bind(1, stored.offer.mUniqueId);
    BindAccount(*mChange, 2, offer);
    if (auto failed = mDatabase.Atomically(
            "cannot change the offer", [&] { return Run(*mChange, "cannot change the offer"); })) {
        return *failed;
    }
    UndoLater(stored.slot, stored.offer.mUniqueId, stored);
    mIndex.ChangeAccount(stored, offer);
    return true;
}

// Writes a new stamp and `changedAt` to the row and leaves its slot, unique id and account alone.
// When the check refuses, nothing is written and the result holds null.
StoreResult<const StoredOffer*> SqliteExchangeStore::Bump(const StoredOffer& stored,
                                                          std::int32_t changedAt,
                                                          const OfferCheck& admit) {
    if (admit && !admit(&stored)) {
        return nullptr;
    }
    std::int32_t stamp = -1;
    if (!mIndex.NextStamp(mNewestStamp, changedAt, stamp)) {
        return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
    }
    mBump->Bind(1, stored.offer.mUniqueId);
    mBump->Bind(2, stamp);
    mBump->Bind(3, changedAt);
    if (auto failed = mDatabase.Atomically("cannot bump the offer",
                                           [&] { return Run(*mBump, "cannot bump the offer"); })) {
        return *failed;
    }
    // Copies `stored` as the value to go back to, before `Renew` changes the offer.
    UndoLater(stored.slot, stored.offer.mUniqueId, stored);
    mNewestStamp = stamp;
    return &mIndex.Renew(stored, stamp, changedAt);
}

StoreStatus SqliteExchangeStore::Remove(const StoredOffer& stored) {
    const StoredOffer* const removed[] = {&stored};
    if (auto failed = RemoveKeepingTheMarks(removed, "cannot delete the offer")) {
        return *failed;
    }
    return Done{};
}

// If the newest offer, with id 9, were deleted without saving the marks, a restart could find 8 as
// the highest id and give 9 to another offer. A failed statement ends the unit early with its
// error, and the index is then left alone.
std::optional<StoreError>
SqliteExchangeStore::RemoveKeepingTheMarks(std::span<const StoredOffer* const> offers,
                                           const char* what) {
    auto failure = mDatabase.Atomically(what, [&]() -> std::optional<StoreError> {
        mSaveState->Bind(1, mNewestStamp);
        mSaveState->Bind(2, mLastUniqueId);
        if (auto failed = Run(*mSaveState, what)) {
            return failed;
        }
        for (const StoredOffer* offer : offers) {
            mDelete->Bind(1, offer->offer.mUniqueId);
            if (auto failed = Run(*mDelete, what)) {
                return failed;
            }
        }
        return std::nullopt;
    });
    if (failure) {
        return failure;
    }
    // Each offer is copied into its undo before it leaves the index, as the pointer may be to the
    // index's own object.
    for (const StoredOffer* offer : offers) {
        UndoLater(offer->slot, offer->offer.mUniqueId, *offer);
        mIndex.Remove(*offer);
    }
    return std::nullopt;
}

// Walks from the oldest offer and stops at the first that is not due or at `limit`, so a result
// equal to `limit` can mean that more are due. With a cutoff of 100, an offer changed at 99 goes
// and one changed at 100 stays.
StoreResult<std::size_t> SqliteExchangeStore::RemoveChangedBefore(std::int32_t cutoff,
                                                                  std::size_t limit) {
    // changedAt never falls from an older stamp to a newer one: the due offers are the oldest.
    std::vector<const StoredOffer*> due;
    for (const StoredOffer* offer = mIndex.Oldest();
         offer && offer->changedAt < cutoff && due.size() < limit; offer = mIndex.Newer(*offer)) {
        // Collected first and removed later, because the walk steps from each offer to the next
        // newer one through the index.
        due.push_back(offer);
    }
    // Returns early so that an idle call does not write the marks.
    if (due.empty()) {
        return std::size_t{0};
    }
    if (auto failed = RemoveKeepingTheMarks(due, "cannot remove expired offers")) {
        return *failed;
    }
    // The offers have left the index by now, so only their number is used, not the pointers.
    return due.size();
}

} // namespace server
