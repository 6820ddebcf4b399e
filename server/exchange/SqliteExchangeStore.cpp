/*
 * Keeps the exchange's offers as SQLite rows and mirrors them in the in-memory index that answers
 * the reads. Creation prepares the statements, then loads the rows oldest first, because the index
 * takes an added offer as its newest. A write binds and runs its SQL first and touches the index
 * and the two counters only once that succeeded, so a failed write leaves memory equal to the
 * tables. Listing and bumping draw their stamps from one shared counter; removals save that
 * counter and the highest id in the same transaction as the deletes.
 */
#include "server/exchange/SqliteExchangeStore.h"

#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace server {

namespace {

using protocol::messages::AccountFields;
using protocol::messages::MarketOffer;

/// The columns of the account, in the order of AccountFields.
constexpr const char* AccountColumns[] = {
    "t1_infantry",
    "t1_ranged",
    "t1_cavalry",
    "t1_siege_engine",
    "t2_infantry",
    "t2_ranged",
    "t2_cavalry",
    "t2_siege_engine",
    "t3_infantry",
    "t3_ranged",
    "t3_cavalry",
    "t3_siege_engine",
    "t4_infantry",
    "t4_ranged",
    "t4_cavalry",
    "t4_siege_engine",
    "food",
    "stone",
    "wood",
    "ore",
    "gold",
    "might",
    "price",
    "guarantor",
    "info",
    "equipment",
    "heroes",
    "fams",
    "academy",
    "vip",
    "gem",
    "star",
    "archaic_tome",
    "t5_infantry",
    "t5_ranged",
    "t5_cavalry",
    "t5_siege_engine",
};
/// The columns before the account, in every statement that names them all.
constexpr const char* KeyColumns = "unique_id, slot, seller_id, update_stamp, changed_at";
// Must equal the number of names in KeyColumns. The account starts right after them: at parameter
// 6 in the insert, since parameters count from 1, and at column 5 in the load, since result
// columns count from 0.
constexpr int KeyColumnCount = 5;

std::string AccountColumnList() {
    std::string list;
    for (const char* column : AccountColumns) {
        list += std::string(list.empty() ? "" : ", ") + column;
    }
    return list;
}

// Numbers the parameters from `first`: Placeholders(1, 3) gives "?1, ?2, ?3".
std::string Placeholders(int first, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) {
        list += (i == 0 ? "?" : ", ?") + std::to_string(first + static_cast<int>(i));
    }
    return list;
}

// Walks AccountFields, a list of member pointers, and binds the members to consecutive parameters.
// A value lands in its own column only while AccountFields and AccountColumns keep the same order;
// Prepare compares just their lengths, so a swap in one list goes unnoticed.
void BindAccount(Statement& statement, int firstIndex, const MarketOffer& offer) {
    int index = firstIndex;
    for (const protocol::messages::OfferField& field : AccountFields) {
        std::visit(
            [&](auto member) {
                const auto& value = offer.*member;
                // A bool is stored as 1 or 0; ReadAccount takes any value but 0 as true.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
                    statement.Bind(index, value ? 1 : 0);
                } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    statement.Bind(index, std::string_view(value));
                } else {
                    statement.Bind(index, value);
                }
            },
            field);
        ++index;
    }
}

// The mirror of BindAccount: the member's type picks the getter, and the columns are taken in the
// order of AccountFields, so the SELECT has to name them in that order too.
void ReadAccount(const Statement& statement, int firstColumn, MarketOffer& offer) {
    int column = firstColumn;
    for (const protocol::messages::OfferField& field : AccountFields) {
        std::visit(
            [&](auto member) {
                auto& value = offer.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    value = statement.Int(column) != 0;
                } else if constexpr (std::is_same_v<Value, std::string>) {
                    value = statement.Text(column);
                } else if constexpr (std::is_same_v<Value, std::int64_t>) {
                    value = statement.Int64(column);
                } else {
                    value = statement.Int(column);
                }
            },
            field);
        ++column;
    }
}

} // namespace

std::unique_ptr<SqliteExchangeStore> SqliteExchangeStore::Create(Database& database,
                                                                 std::string& error) {
    // The constructor is private, so std::make_unique cannot call it. When Prepare or Load fails
    // the store is destroyed here, and a half-filled index does not reach the caller.
    std::unique_ptr<SqliteExchangeStore> store(new SqliteExchangeStore(database));
    if (!store->Prepare(error) || !store->Load(error)) {
        return nullptr;
    }
    return store;
}

bool SqliteExchangeStore::Prepare(std::string& error) {
    // A field added to only one of the two lists would make the binds miss or overrun the columns,
    // so the store refuses to start.
    if (AccountFields.size() != std::size(AccountColumns)) {
        error = "the offers table does not match the add form";
        return false;
    }
    const std::string columns = AccountColumnList();
    // Five key columns and 37 account columns make parameters ?1 to ?42.
    const std::string insert = "INSERT INTO offers (" + std::string(KeyColumns) + ", " + columns +
                               ") VALUES (" +
                               Placeholders(1, KeyColumnCount + std::size(AccountColumns)) + ")";
    std::string change = "UPDATE offers SET ";
    // The account starts at ?2 because ?1 is the unique id in the WHERE clause: "t1_infantry = ?2,
    // t1_ranged = ?3" and so on. Change binds by the same numbers.
    for (std::size_t i = 0; i < std::size(AccountColumns); ++i) {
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
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails the BEGIN rather than
    // a write in the middle.
    mBegin = mDatabase.Prepare("BEGIN IMMEDIATE", error);
    mCommit = mDatabase.Prepare("COMMIT", error);
    mRollback = mDatabase.Prepare("ROLLBACK", error);
    return mInsert && mChange && mSaveState && mBump && mDelete && mBegin && mCommit && mRollback;
}

bool SqliteExchangeStore::Load(std::string& error) {
    const auto state = mDatabase.Prepare(
        "SELECT newest_update_time, last_unique_id FROM exchange_state WHERE id = 1", error);
    // A missing state row is an error and not a fresh start: the rows alone cannot tell which ids
    // and stamps removed offers had used.
    if (!state || state->Step() != SQLITE_ROW) {
        error = mDatabase.Describe("cannot read the exchange's state");
        return false;
    }
    mNewestStamp = state->Int(0);
    mLastUniqueId = state->Int(1);
    // The ascending order serves both the index, which needs the oldest first, and the check
    // below, which finds a repeated stamp by comparing with the previous row alone.
    const std::string select = "SELECT " + std::string(KeyColumns) + ", " + AccountColumnList() +
                               " FROM offers ORDER BY update_stamp";
    const auto offers = mDatabase.Prepare(select.c_str(), error);
    if (!offers) {
        return false;
    }
    int step = SQLITE_ROW;
    std::int32_t lastStamp = std::numeric_limits<std::int32_t>::min();
    while ((step = offers->Step()) == SQLITE_ROW) {
        StoredOffer stored;
        stored.offer.mUniqueId = offers->Int(0);
        stored.slot = offers->Int(1);
        stored.offer.mUserId = offers->Int(2);
        stored.offer.mUpdateTime = offers->Int(3);
        stored.changedAt = offers->Int(4);
        ReadAccount(*offers, KeyColumnCount, stored.offer);
        // Slots and stamps are unique by the store's own rules, not by the table's.
        if (stored.slot < 0 || mIndex.SlotTaken(stored.slot) ||
            stored.offer.mUpdateTime <= lastStamp) {
            error = "offer " + std::to_string(stored.offer.mUniqueId) + " repeats slot " +
                    std::to_string(stored.slot) + " or stamp " +
                    std::to_string(stored.offer.mUpdateTime);
            return false;
        }
        lastStamp = stored.offer.mUpdateTime;
        // The saved marks date from the last removal, and listings since then wrote only their own
        // rows: a saved id of 7 with rows up to 9 gives 9. Where the highest row was removed, the
        // saved mark is the larger one.
        mLastUniqueId = std::max(mLastUniqueId, stored.offer.mUniqueId);
        mNewestStamp = std::max(mNewestStamp, stored.offer.mUpdateTime);
        mIndex.Add(std::move(stored));
    }
    // An error ends the loop just as the last row does; without this test a partial read would
    // pass for the whole table.
    if (step != SQLITE_DONE) {
        error = mDatabase.Describe("cannot read the offers");
        return false;
    }
    return true;
}

bool SqliteExchangeStore::Run(Statement& statement, const char* what) {
    const Statement::Use use(statement);
    // These statements return no rows, so only SQLITE_DONE counts as success.
    if (statement.Step() != SQLITE_DONE) {
        mLastError = mDatabase.Describe(what);
        return false;
    }
    return true;
}

template <typename Writes>
bool SqliteExchangeStore::InTransaction(const char* what, Writes writes) {
    // When BEGIN fails there is no transaction to roll back.
    if (!Run(*mBegin, what)) {
        return false;
    }
    if (writes() && Run(*mCommit, what)) {
        return true;
    }
    // Reached when a write or the COMMIT itself failed. SQLite can keep the transaction open after
    // a failed COMMIT, and the next BEGIN would then be refused.
    Run(*mRollback, what);
    return false;
}

bool SqliteExchangeStore::NextStamp(std::int32_t& changedAt, std::int32_t& stamp) {
    // Raises a changedAt that lies below the newest offer's. RemoveChangedBefore stops at the
    // first offer that is not due, which is right only while changedAt does not fall as stamps
    // rise.
    if (const StoredOffer* newest = mIndex.Newest()) {
        changedAt = std::max(changedAt, newest->changedAt);
    }
    // Tested before the addition below, which would overflow at the largest value.
    if (mNewestStamp == std::numeric_limits<std::int32_t>::max()) {
        mLastError = "the exchange's stamps ran out";
        return false;
    }
    // With a newest stamp of 100, a changedAt of 250 gives stamp 250, while 90 or 100 gives 101:
    // stamps follow the time where they can, yet rise strictly.
    stamp = std::max(changedAt, mNewestStamp + 1);
    return true;
}

const StoredOffer* SqliteExchangeStore::List(const MarketOffer& offer, std::int32_t changedAt) {
    mLastError.clear();
    StoredOffer stored{mIndex.FreeSlot(), offer, changedAt};
    if (mLastUniqueId == std::numeric_limits<std::int32_t>::max()) {
        mLastError = "the exchange's unique ids ran out";
        return nullptr;
    }
    if (!NextStamp(stored.changedAt, stored.offer.mUpdateTime)) {
        return nullptr;
    }
    stored.offer.mUniqueId = mLastUniqueId + 1;
    stored.offer.mExpireTime = 0;
    mInsert->Bind(1, stored.offer.mUniqueId);
    mInsert->Bind(2, stored.slot);
    mInsert->Bind(3, stored.offer.mUserId);
    mInsert->Bind(4, stored.offer.mUpdateTime);
    mInsert->Bind(5, stored.changedAt);
    BindAccount(*mInsert, KeyColumnCount + 1, stored.offer);
    if (!Run(*mInsert, "cannot list the offer")) {
        return nullptr;
    }
    // Moved on only after the insert succeeded, so a failed listing uses up neither id nor stamp.
    // Both are read here because `stored` is moved from next.
    mLastUniqueId = stored.offer.mUniqueId;
    mNewestStamp = stored.offer.mUpdateTime;
    return &mIndex.Add(std::move(stored));
}

bool SqliteExchangeStore::Change(const StoredOffer& stored, const MarketOffer& offer) {
    mLastError.clear();
    mChange->Bind(1, stored.offer.mUniqueId);
    BindAccount(*mChange, 2, offer);
    if (!Run(*mChange, "cannot change the offer")) {
        return false;
    }
    // Stamp and changedAt stay as they were: a changed offer keeps its place in the order and
    // comes due no later. Only Bump moves it.
    mIndex.ChangeAccount(stored, offer);
    return true;
}

const StoredOffer* SqliteExchangeStore::Bump(const StoredOffer& stored, std::int32_t changedAt) {
    mLastError.clear();
    std::int32_t stamp = -1;
    // NextStamp may raise the local changedAt; the raised value goes to both the row and the
    // index.
    if (!NextStamp(changedAt, stamp)) {
        return nullptr;
    }
    mBump->Bind(1, stored.offer.mUniqueId);
    mBump->Bind(2, stamp);
    mBump->Bind(3, changedAt);
    if (!Run(*mBump, "cannot bump the offer")) {
        return nullptr;
    }
    mNewestStamp = stamp;
    return &mIndex.Renew(stored, stamp, changedAt);
}

bool SqliteExchangeStore::Remove(const StoredOffer& stored) {
    mLastError.clear();
    const StoredOffer* const removed[] = {&stored};
    if (!RemoveKeepingTheMarks(removed, "cannot delete the offer")) {
        return false;
    }
    // `stored` may be the index's own object, so it must not be used after this call.
    mIndex.Remove(stored);
    return true;
}

bool SqliteExchangeStore::RemoveKeepingTheMarks(std::span<const StoredOffer* const> offers,
                                                const char* what) {
    return InTransaction(what, [&] {
        // The rows about to go may hold the highest marks. Removing the only offer, with id 9,
        // leaves 9 in the state row, so the next listing after a restart gets 10 and not an id
        // already used.
        mSaveState->Bind(1, mNewestStamp);
        mSaveState->Bind(2, mLastUniqueId);
        return Run(*mSaveState, what) &&
               std::all_of(offers.begin(), offers.end(), [&](const StoredOffer* offer) {
                   mDelete->Bind(1, offer->offer.mUniqueId);
                   return Run(*mDelete, what);
               });
    });
}

std::optional<std::size_t> SqliteExchangeStore::RemoveChangedBefore(std::int32_t cutoff,
                                                                    std::size_t limit) {
    mLastError.clear();
    // changedAt never falls from an older stamp to a newer one: the due offers are the oldest.
    std::vector<const StoredOffer*> due;
    // An offer changed exactly at the cutoff stays: with changedAt 10, 20 and 30 and a cutoff of
    // 20, only the first is due. `limit` bounds one transaction, and offers beyond it wait for a
    // later call.
    for (const StoredOffer* offer = mIndex.Oldest();
         offer && offer->changedAt < cutoff && due.size() < limit; offer = mIndex.Newer(*offer)) {
        due.push_back(offer);
    }
    if (due.empty()) {
        return 0;
    }
    if (!RemoveKeepingTheMarks(due, "cannot remove expired offers")) {
        return std::nullopt;
    }
    // The index drops the offers only after the commit, since the deletes read their ids through
    // these pointers and a rollback must find the index unchanged.
    for (const StoredOffer* offer : due) {
        mIndex.Remove(*offer);
    }
    return due.size();
}

} // namespace server
