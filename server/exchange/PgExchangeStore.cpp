/*
 * Writes the exchange's offers to PostgreSQL and keeps the in-memory index equal to the tables, as
 * other processes write them too. Each write goes through Locked: under the exchange's lock it
 * applies the changes of others that memory lacks, then lets the caller's lambda decide against
 * current memory and hand over a statement that changes the offers, logs the change and advances
 * the version. After that the method registers an undo, and only then changes the index and
 * mVersion. Follow reads just the logged changes after mVersion; Reload reads every offer when the
 * log falls short.
 */
#include "server/exchange/PgExchangeStore.h"

#include "server/exchange/OfferColumns.h"

#include <limits>

namespace server {

namespace {

using protocol::messages::MarketOffer;

/// Changes kept for the processes that are behind; one further behind reads every offer instead.
constexpr std::int64_t KeptChanges = 10000;

// The order must be that of AccountColumnList(Columns::All), from which Prepare numbers the
// parameters. Flags go as 0 or 1, and ReadAccount takes any value but 0 as true.
void AddAccount(PgParams& params, const MarketOffer& offer) {
    ForEachAccountValue(offer, Columns::All, [&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) {
            params.Add(std::int32_t{value ? 1 : 0});
        } else if constexpr (std::is_same_v<Value, std::string>) {
            params.Add(std::string_view(value));
        } else {
            params.Add(value);
        }
    });
}

/// Reads the account's `columns` from the row from `column` on, in the order of AccountColumnList.
void ReadAccount(const PgResult& rows, int row, int column, Columns columns, MarketOffer& offer) {
    ForEachAccountValue(offer, columns, [&](auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>) {
            value = rows.Int64(row, column++) != 0;
        } else if constexpr (std::is_same_v<Value, std::string>) {
            value = rows.Text(row, column++);
        } else if constexpr (std::is_same_v<Value, std::int64_t>) {
            value = rows.Int64(row, column++);
        } else {
            value = static_cast<Value>(rows.Int64(row, column++));
        }
    });
}

/// The offer of a row of the key columns and the numbers, from `column` on.
StoredOffer ReadOffer(const PgResult& rows, int row, int column) {
    // The offsets follow KeyColumns, so a query must select those five first and then the numbers;
    // the texts stay empty, as in the index.
    StoredOffer stored;
    stored.offer.mUniqueId = rows.Int(row, column);
    stored.slot = rows.Int(row, column + 1);
    stored.offer.mUserId = rows.Int(row, column + 2);
    stored.offer.mUpdateTime = rows.Int(row, column + 3);
    stored.changedAt = rows.Int(row, column + 4);
    ReadAccount(rows, row, column + KeyColumnCount, Columns::Numbers, stored.offer);
    return stored;
}

} // namespace

std::unique_ptr<PgExchangeStore> PgExchangeStore::Create(PgConnection& connection,
                                                         PgWriteTurns& turns, std::string& error) {
    std::unique_ptr<PgExchangeStore> store(new PgExchangeStore(connection, turns));
    if (!store->Prepare(error)) {
        return nullptr;
    }
    if (const auto loaded = store->CatchUp(); !loaded) {
        error = loaded.Error().why;
        return nullptr;
    }
    return store;
}

bool PgExchangeStore::Prepare(std::string& error) {
    if (!ColumnsMatchTheAddForm()) {
        error = "the offers table does not match the add form";
        return false;
    }
    const std::string numbers = AccountColumnList(Columns::Numbers);
    const std::string all = AccountColumnList(Columns::All);
    const std::size_t accountCount = std::size(AccountColumns);
    // The version comes after the key and account values: 5 + 37 columns make it $43.
    const std::string version = "$" + std::to_string(KeyColumnCount + accountCount + 1);
    // PostgreSQL runs data-modifying WITH parts to completion even when nothing reads them, so the
    // offer, its logged change and the state row change in one statement, together or not at all.
    const std::string insert =
        "WITH o AS (INSERT INTO offers (" + std::string(KeyColumns) + ", " + all + ") VALUES (" +
        Placeholders('$', 1, KeyColumnCount + accountCount) +
        ")), c AS (INSERT INTO offer_changes (version, unique_id, slot) VALUES (" + version +
        "::bigint, $1, $2)) UPDATE exchange_state SET newest_update_time = $4, last_unique_id = "
        "$1, version = " +
        version + "::bigint WHERE id = 1";
    // Here $1 to $3 are the id, slot and new version, so the account starts at $4 and ends at $40.
    // The stamp and changed_at are left alone: a changed offer keeps its place in the order.
    std::string change = "WITH o AS (UPDATE offers SET ";
    for (std::size_t i = 0; i < accountCount; ++i) {
        change += std::string(i == 0 ? "" : ", ") + AccountColumns[i] + " = $" +
                  std::to_string(4 + static_cast<int>(i));
    }
    change += " WHERE unique_id = $1), c AS (INSERT INTO offer_changes (version, unique_id, slot) "
              "VALUES ($3::bigint, $1, $2)) UPDATE exchange_state SET version = $3::bigint "
              "WHERE id = 1";
    const std::string state = "SELECT newest_update_time, last_unique_id, version FROM "
                              "exchange_state WHERE id = 1";
    mReadState = mConnection.Prepare(state.c_str(), error);
    // The state and the changes after a version in one statement, so they agree without a
    // transaction of their own: one row without a change when there is none. The changes come in
    // the order of their key, and their offers by theirs one by one, whatever the tables' sizes
    // (a plan for any version would rather read every offer), at most one more than are kept.
    mFollow = mConnection.Prepare(
        ("SELECT s.newest_update_time, s.last_unique_id, s.version, c.version, c.unique_id, "
         "c.slot, o.unique_id, o.slot, o.seller_id, o.update_stamp, o.changed_at, " +
         numbers +
         " FROM exchange_state s LEFT JOIN LATERAL (SELECT version, unique_id, slot FROM "
         "offer_changes WHERE version > $1 ORDER BY version LIMIT $2) c ON true "
         "LEFT JOIN LATERAL (SELECT * FROM offers WHERE unique_id = c.unique_id OFFSET 0) o "
         "ON true WHERE s.id = 1 ORDER BY c.version")
            .c_str(),
        error);
    // Oldest first, so that each Add in Reload finds its place at the newest end in one step.
    mAllOffers = mConnection.Prepare(("SELECT " + std::string(KeyColumns) + ", " + numbers +
                                      " FROM offers ORDER BY update_stamp")
                                         .c_str(),
                                     error);
    mInsert = mConnection.Prepare(insert.c_str(), error);
    mChange = mConnection.Prepare(change.c_str(), error);
    mBump = mConnection.Prepare(
        "WITH o AS (UPDATE offers SET update_stamp = $3, changed_at = $4 WHERE unique_id = $1), "
        "c AS (INSERT INTO offer_changes (version, unique_id, slot) VALUES ($5::bigint, $1, $2)) "
        "UPDATE exchange_state SET newest_update_time = $3, version = $5::bigint WHERE id = 1",
        error);
    // Unlike in the other writes, the version passed is the one before the delete, and each offer
    // adds its position from 1: deleting three at version 50 logs 51, 52 and 53 and leaves the
    // state at 53. Follow counts on such runs without gaps.
    mDelete = mConnection.Prepare(
        "WITH o AS (DELETE FROM offers WHERE unique_id = ANY ($1::integer[])), "
        "c AS (INSERT INTO offer_changes (version, unique_id, slot) "
        "SELECT $3::bigint + u.n, u.id, u.slot "
        "FROM unnest($1::integer[], $2::integer[]) WITH ORDINALITY AS u (id, slot, n)) "
        "UPDATE exchange_state SET version = $3::bigint + cardinality($1::integer[]) "
        "WHERE id = 1",
        error);
    mPrune = mConnection.Prepare("DELETE FROM offer_changes WHERE version <= $1", error);
    mTexts = mConnection.Prepare(
        ("SELECT " + AccountColumnList(Columns::Texts) + " FROM offers WHERE unique_id = $1")
            .c_str(),
        error);
    return mReadState && mFollow && mAllOffers && mInsert && mChange && mBump && mDelete &&
           mPrune && mTexts;
}

StoreResult<PgExchangeStore::State> PgExchangeStore::ReadState() {
    const auto row = mConnection.Run(*mReadState, {}, "cannot read the exchange's state");
    if (!row) {
        return row.Error();
    }
    if (row->Rows() != 1) {
        return StoreError{StoreError::Kind::Failed, "the exchange's state row is missing"};
    }
    return State{row->Int(0, 0), row->Int(0, 1), row->Int64(0, 2)};
}

StoreStatus PgExchangeStore::CatchUp() {
    const auto followed = Follow("cannot follow the exchange");
    // mBehind tells whether the last attempt failed, so that memory may lack others' changes.
    mBehind = !followed;
    return followed;
}

StoreStatus PgExchangeStore::Follow(const char* what) {
    const auto changes =
        mConnection.Run(*mFollow, PgParams().Add(mVersion).Add(KeptChanges + 1), what);
    if (!changes) {
        return changes.Error();
    }
    if (changes->Rows() == 0) {
        return StoreError{StoreError::Kind::Failed, "the exchange's state row is missing"};
    }
    const State state{changes->Int(0, 0), changes->Int(0, 1), changes->Int64(0, 2)};
    if (state.version != mVersion) {
        // Versions have no gaps: fewer rows than versions means the first were pruned.
        const int count = changes->Null(0, 3) ? 0 : changes->Rows();
        // At version 40 with the state at 43, three rows (41 to 43) are whole; if 41 was pruned
        // there are two, and everything is read. A state version below mVersion also ends in a
        // reload.
        const bool whole = state.version > mVersion && count == state.version - mVersion;
        if (!whole) {
            return Reload(what);
        }
        for (int row = 0; row < count; ++row) {
            // The joined offer is the row as it stands now, not as it was at that change: null
            // means it is gone since, and an offer changed twice is placed twice with the same
            // values.
            if (changes->Null(row, 6)) {
                if (const StoredOffer* gone =
                        mIndex.Find(changes->Int(row, 5), changes->Int(row, 4))) {
                    mIndex.Remove(*gone);
                }
            } else {
                mIndex.Place(ReadOffer(*changes, row, 6));
            }
        }
    }
    // Taken last: after a failure above, mVersion still names the changes to read again.
    Take(state);
    return Done{};
}

StoreStatus PgExchangeStore::Reload(const char* what) {
    const auto load = [&]() -> StoreStatus {
        const auto state = ReadState();
        if (!state) {
            return state.Error();
        }
        const auto offers = mConnection.Run(*mAllOffers, {}, "cannot read the offers");
        if (!offers) {
            return offers.Error();
        }
        // Built aside and moved in only when both reads succeeded, so a failed read leaves the old
        // index whole. The move destroys the old nodes: pointers to offers obtained before a
        // Reload dangle.
        OfferIndex index;
        for (int row = 0; row < offers->Rows(); ++row) {
            index.Add(ReadOffer(*offers, row, 0));
        }
        mIndex = std::move(index);
        Take(*state);
        return Done{};
    };
    // Under the exchange's lock nothing changes between the two reads; elsewhere one snapshot
    // makes them agree.
    return mConnection.InTransactionBlock() || mConnection.Deferred() > 0
               ? load()
               : mConnection.InTransaction(what, load,
                                           "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

void PgExchangeStore::Take(const State& state) {
    mVersion = state.version;
    mNewestStamp = state.newestStamp;
    mLastUniqueId = state.lastUniqueId;
}

template <typename Write> StoreStatus PgExchangeStore::Locked(const char* what, Write write) {
    // Under the lock, what the writes change is free: they fail only with the database.
    return mTurns.Unit(
        what,
        [&]() -> StoreStatus {
            // A turn that holds the lock wrote the exchange last: its memory is the exchange.
            if (!mTurns.Holds(PgLock::Exchange, 0)) {
                // The lock comes before Follow: the other way round, a write committed in between
                // would go unseen, and `write` could choose an id, slot or stamp already taken.
                mTurns.Lock(PgLock::Exchange, 0);
                if (auto followed = Follow(what); !followed) {
                    return followed;
                }
            }
            return write(State{mNewestStamp, mLastUniqueId, mVersion});
        },
        PgUndo::Turn);
}

// Must be called before memory changes, since the state is captured here. `made` is the address
// whose present form is dropped, and `before` holds copies to put back: a listing passes only
// `made`, a removal only `before`, a change or bump both.
void PgExchangeStore::UndoLater(std::optional<Address> made, std::vector<StoredOffer> before) {
    mTurns.OnUndo([this, made, before = std::move(before),
                   kept = State{mNewestStamp, mLastUniqueId, mVersion}] {
        if (made) {
            if (const StoredOffer* now = mIndex.Find(made->slot, made->uniqueId)) {
                mIndex.Remove(*now);
            }
        }
        // Place sorts each copy by its old stamp, so a bumped offer goes back to where it was in
        // the order.
        for (const StoredOffer& offer : before) {
            mIndex.Place(offer);
        }
        Take(kept);
    });
}

// Joins the numbers from memory with the texts, which the index does not keep. A missing row is an
// error rather than an offer with empty texts.
StoreResult<MarketOffer> PgExchangeStore::Whole(const StoredOffer& stored) {
    const auto texts = mConnection.Run(*mTexts, PgParams().Add(stored.offer.mUniqueId),
                                       "cannot read the offer's texts");
    if (!texts) {
        return texts.Error();
    }
    if (texts->Rows() != 1) {
        return StoreError{StoreError::Kind::Failed,
                          "cannot read the offer's texts: another process removed it"};
    }
    MarketOffer whole = stored.offer;
    ReadAccount(*texts, 0, 0, Columns::Texts, whole);
    return whole;
}

// Returns null without an error when `admit` refuses. `admit` runs under the lock with memory
// caught up, so its answer still holds when the offer is written.
StoreResult<const StoredOffer*>
PgExchangeStore::List(const MarketOffer& offer, std::int32_t changedAt, const WriteCheck& admit) {
    bool refused = false;
    StoredOffer stored{-1, offer, changedAt};
    stored.offer.mExpireTime = 0;
    std::int64_t version = 0;
    const auto listed = Locked("cannot list the offer", [&](const State& state) -> StoreStatus {
        if (admit && !admit()) {
            refused = true;
            return StoreError{StoreError::Kind::Failed, "refused"};
        }
        if (state.lastUniqueId == std::numeric_limits<std::int32_t>::max()) {
            return StoreError{StoreError::Kind::Failed, "the exchange's unique ids ran out"};
        }
        // NextStamp may raise stored.changedAt too, so the parameters are filled in after it.
        if (!mIndex.NextStamp(state.newestStamp, stored.changedAt, stored.offer.mUpdateTime)) {
            return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
        }
        stored.slot = mIndex.FreeSlot();
        // With last id 7 and version 50, the offer gets id 8 and its change version 51.
        stored.offer.mUniqueId = state.lastUniqueId + 1;
        version = state.version + 1;
        PgParams params;
        params.Add(stored.offer.mUniqueId)
            .Add(stored.slot)
            .Add(stored.offer.mUserId)
            .Add(stored.offer.mUpdateTime)
            .Add(stored.changedAt);
        AddAccount(params, stored.offer);
        params.Add(version);
        mTurns.Write(*mInsert, std::move(params));
        return Done{};
    });
    // Tested before the status: a refusal also ends the lambda with an error, one that only serves
    // to stop the write.
    if (refused) {
        return nullptr;
    }
    if (!listed) {
        return listed.Error();
    }
    UndoLater(Address{stored.slot, stored.offer.mUniqueId}, {});
    mVersion = version;
    mLastUniqueId = stored.offer.mUniqueId;
    mNewestStamp = stored.offer.mUpdateTime;
    // Comes last because it moves `stored` away. The index empties its texts, which by then have
    // gone into the insert's parameters.
    return &mIndex.Add(std::move(stored));
}

StoreResult<bool> PgExchangeStore::Change(const StoredOffer& stored, const MarketOffer& offer) {
    // Copied before Locked, whose catch-up can destroy the node that `stored` refers to; from here
    // on the offer is found by its address.
    const Address at{stored.slot, stored.offer.mUniqueId};
    bool gone = false;
    std::int64_t version = 0;
    const auto changed = Locked("cannot change the offer", [&](const State& state) -> StoreStatus {
        gone = mIndex.Find(at.slot, at.uniqueId) == nullptr;
        if (gone) {
            return StoreError{StoreError::Kind::Failed, "gone"};
        }
        version = state.version + 1;
        PgParams params;
        params.Add(at.uniqueId).Add(at.slot).Add(version);
        AddAccount(params, offer);
        mTurns.Write(*mChange, std::move(params));
        return Done{};
    });
    if (gone) {
        return false;
    }
    if (!changed) {
        return changed.Error();
    }
    const StoredOffer& changing = *mIndex.Find(at.slot, at.uniqueId);
    UndoLater(at, {changing});
    mVersion = version;
    mIndex.ChangeAccount(changing, offer);
    return true;
}

StoreResult<const StoredOffer*>
PgExchangeStore::Bump(const StoredOffer& stored, std::int32_t changedAt, const OfferCheck& admit) {
    const Address at{stored.slot, stored.offer.mUniqueId};
    bool refused = false;
    std::int32_t stamp = -1;
    std::int64_t version = 0;
    const auto bumped = Locked("cannot bump the offer", [&](const State& state) -> StoreStatus {
        const StoredOffer* current = mIndex.Find(at.slot, at.uniqueId);
        // `admit` gets the offer as it is now, null when it is gone, and decides; without one only
        // a missing offer is refused.
        refused = admit ? !admit(current) : current == nullptr;
        if (refused) {
            return StoreError{StoreError::Kind::Failed, "refused"};
        }
        if (!mIndex.NextStamp(state.newestStamp, changedAt, stamp)) {
            return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
        }
        version = state.version + 1;
        mTurns.Write(
            *mBump,
            PgParams().Add(at.uniqueId).Add(at.slot).Add(stamp).Add(changedAt).Add(version));
        return Done{};
    });
    if (refused) {
        return nullptr;
    }
    if (!bumped) {
        return bumped.Error();
    }
    const StoredOffer& bumping = *mIndex.Find(at.slot, at.uniqueId);
    UndoLater(at, {bumping});
    mVersion = version;
    mNewestStamp = stamp;
    return &mIndex.Renew(bumping, stamp, changedAt);
}

StoreStatus PgExchangeStore::Delete(const std::vector<Address>& offers, const State& state) {
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> slots;
    // Ids and slots must stay side by side: the statement unnests both arrays and pairs them by
    // position.
    for (const Address& offer : offers) {
        ids.push_back(offer.uniqueId);
        slots.push_back(offer.slot);
    }
    mTurns.Write(*mDelete, PgParams().AddArray(ids).AddArray(slots).Add(state.version));
    return Done{};
}

// Copies are taken first because Remove destroys the nodes, and the undo needs the offers as they
// were. An address no longer in the index is skipped.
void PgExchangeStore::Forget(const std::vector<Address>& offers) {
    std::vector<StoredOffer> gone;
    for (const Address& offer : offers) {
        if (const StoredOffer* found = mIndex.Find(offer.slot, offer.uniqueId)) {
            gone.push_back(*found);
        }
    }
    UndoLater(std::nullopt, gone);
    for (const StoredOffer& offer : gone) {
        mIndex.Remove(*mIndex.Find(offer.slot, offer.offer.mUniqueId));
    }
}

StoreStatus PgExchangeStore::Remove(const StoredOffer& stored) {
    std::vector<Address> removed{{stored.slot, stored.offer.mUniqueId}};
    bool gone = false;
    std::int64_t version = 0;
    const auto deleted = Locked("cannot delete the offer", [&](const State& state) -> StoreStatus {
        gone = mIndex.Find(removed[0].slot, removed[0].uniqueId) == nullptr;
        if (gone) {
            return StoreError{StoreError::Kind::Failed, "gone"};
        }
        version = state.version + 1;
        return Delete(removed, state);
    });
    // An offer already gone is what the caller asked for, so this is success and nothing is
    // written.
    if (gone) {
        return Done{};
    }
    if (!deleted) {
        return deleted;
    }
    Forget(removed);
    mVersion = version;
    return Done{};
}

// Removes at most `limit` offers, oldest first, and returns how many; one changed exactly at
// `cutoff` stays. A result equal to `limit` can mean that more are due.
StoreResult<std::size_t> PgExchangeStore::RemoveChangedBefore(std::int32_t cutoff,
                                                              std::size_t limit) {
    std::vector<Address> due;
    std::int64_t version = 0;
    const auto removed =
        Locked("cannot remove expired offers", [&](const State& state) -> StoreStatus {
            // changedAt never falls from an older stamp to a newer one: the due offers are the
            // oldest.
            for (const StoredOffer* offer = mIndex.Oldest();
                 offer && offer->changedAt < cutoff && due.size() < limit;
                 offer = mIndex.Newer(*offer)) {
                due.push_back({offer->slot, offer->offer.mUniqueId});
            }
            // Each removal takes a version of its own: three due at 20000 give 20003. With none
            // due it stays the state's version, so setting mVersion below changes nothing.
            version = state.version + static_cast<std::int64_t>(due.size());
            if (due.empty()) {
                return Done{};
            }
            if (auto deleted = Delete(due, state); !deleted) {
                return deleted;
            }
            // At version 20003 this deletes the changes up to 10003 and keeps 10004 to 20003,
            // exactly KeptChanges of them. A process still below 10003 finds a gap and reloads.
            mTurns.Write(*mPrune, PgParams().Add(version - KeptChanges));
            return Done{};
        });
    if (!removed) {
        return removed.Error();
    }
    Forget(due);
    mVersion = version;
    return due.size();
}

} // namespace server
