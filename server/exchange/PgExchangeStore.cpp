#include "server/exchange/PgExchangeStore.h"

#include "server/exchange/OfferColumns.h"

#include <limits>

namespace server {

namespace {

using protocol::messages::MarketOffer;

/// Changes kept for the processes that are behind; one further behind reads every offer instead.
constexpr std::int64_t KeptChanges = 10000;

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
    StoredOffer stored;
    stored.offer.mUniqueId = rows.Int(row, column);
    stored.slot = rows.Int(row, column + 1);
    stored.offer.mUserId = rows.Int(row, column + 2);
    stored.offer.mUpdateTime = rows.Int(row, column + 3);
    stored.changedAt = rows.Int(row, column + 4);
    ReadAccount(rows, row, column + KeyColumnCount, Columns::Numbers, stored.offer);
    return stored;
}

StoreStatus StatusOf(const StoreResult<PgResult>& result) {
    return result ? StoreStatus(Done{}) : StoreStatus(result.Error());
}

} // namespace

std::unique_ptr<PgExchangeStore> PgExchangeStore::Create(PgConnection& connection,
                                                         std::string& error) {
    std::unique_ptr<PgExchangeStore> store(new PgExchangeStore(connection));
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
    const std::string version = "$" + std::to_string(KeyColumnCount + accountCount + 1);
    const std::string insert =
        "WITH o AS (INSERT INTO offers (" + std::string(KeyColumns) + ", " + all + ") VALUES (" +
        Placeholders('$', 1, KeyColumnCount + accountCount) +
        ")), c AS (INSERT INTO offer_changes (version, unique_id, slot) VALUES (" + version +
        "::bigint, $1, $2)) UPDATE exchange_state SET newest_update_time = $4, last_unique_id = "
        "$1, version = " +
        version + "::bigint WHERE id = 1";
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
    mLockState = mConnection.Prepare((state + " FOR UPDATE").c_str(), error);
    mReadState = mConnection.Prepare(state.c_str(), error);
    mChangesSince = mConnection.Prepare(
        ("SELECT c.version, c.unique_id, c.slot, o.unique_id, o.slot, o.seller_id, "
         "o.update_stamp, o.changed_at, " +
         numbers +
         " FROM offer_changes c LEFT JOIN offers o ON o.unique_id = c.unique_id "
         "WHERE c.version > $1 ORDER BY c.version")
            .c_str(),
        error);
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
    return mLockState && mReadState && mChangesSince && mAllOffers && mInsert && mChange && mBump &&
           mDelete && mPrune && mTexts;
}

StoreResult<PgExchangeStore::State> PgExchangeStore::ReadState(const PgStatement& query) {
    const auto row = mConnection.Run(query, {}, "cannot read the exchange's state");
    if (!row) {
        return row.Error();
    }
    if (row->Rows() != 1) {
        return StoreError{StoreError::Kind::Failed, "the exchange's state row is missing"};
    }
    return State{row->Int(0, 0), row->Int(0, 1), row->Int64(0, 2)};
}

StoreStatus PgExchangeStore::CatchUp() {
    // One snapshot for the state and the changes, so they agree.
    const auto followed = mConnection.InTransaction(
        "cannot follow the exchange",
        [&]() -> StoreStatus {
            const auto state = ReadState(*mReadState);
            return state ? Follow(*state) : StoreStatus(state.Error());
        },
        "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    mBehind = !followed;
    return followed;
}

StoreStatus PgExchangeStore::Follow(const State& state) {
    if (state.version != mVersion) {
        const auto changes = mConnection.Run(*mChangesSince, PgParams().Add(mVersion),
                                             "cannot read the exchange's changes");
        if (!changes) {
            return changes.Error();
        }
        // Versions have no gaps: fewer rows than versions means the first were pruned.
        const bool whole = state.version > mVersion && changes->Rows() == state.version - mVersion;
        if (!whole) {
            return Reload(state);
        }
        for (int row = 0; row < changes->Rows(); ++row) {
            if (changes->Null(row, 3)) {
                if (const StoredOffer* gone =
                        mIndex.Find(changes->Int(row, 2), changes->Int(row, 1))) {
                    mIndex.Remove(*gone);
                }
            } else {
                mIndex.Place(ReadOffer(*changes, row, 3));
            }
        }
    }
    mVersion = state.version;
    mNewestStamp = state.newestStamp;
    mLastUniqueId = state.lastUniqueId;
    return Done{};
}

StoreStatus PgExchangeStore::Reload(const State& state) {
    const auto offers = mConnection.Run(*mAllOffers, {}, "cannot read the offers");
    if (!offers) {
        return offers.Error();
    }
    OfferIndex index;
    for (int row = 0; row < offers->Rows(); ++row) {
        index.Add(ReadOffer(*offers, row, 0));
    }
    mIndex = std::move(index);
    mVersion = state.version;
    mNewestStamp = state.newestStamp;
    mLastUniqueId = state.lastUniqueId;
    return Done{};
}

template <typename Write> StoreStatus PgExchangeStore::Locked(const char* what, Write write) {
    return mConnection.InTransaction(what, [&]() -> StoreStatus {
        const auto state = ReadState(*mLockState);
        if (!state) {
            return state.Error();
        }
        if (auto followed = Follow(*state); !followed) {
            return followed;
        }
        return write(*state);
    });
}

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
        if (!mIndex.NextStamp(state.newestStamp, stored.changedAt, stored.offer.mUpdateTime)) {
            return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
        }
        stored.slot = mIndex.FreeSlot();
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
        return StatusOf(mConnection.Run(*mInsert, params, "cannot list the offer"));
    });
    if (refused) {
        return nullptr;
    }
    if (!listed) {
        return listed.Error();
    }
    mVersion = version;
    mLastUniqueId = stored.offer.mUniqueId;
    mNewestStamp = stored.offer.mUpdateTime;
    return &mIndex.Add(std::move(stored));
}

StoreResult<bool> PgExchangeStore::Change(const StoredOffer& stored, const MarketOffer& offer) {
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
        return StatusOf(mConnection.Run(*mChange, params, "cannot change the offer"));
    });
    if (gone) {
        return false;
    }
    if (!changed) {
        return changed.Error();
    }
    mVersion = version;
    mIndex.ChangeAccount(*mIndex.Find(at.slot, at.uniqueId), offer);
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
        refused = admit ? !admit(current) : current == nullptr;
        if (refused) {
            return StoreError{StoreError::Kind::Failed, "refused"};
        }
        if (!mIndex.NextStamp(state.newestStamp, changedAt, stamp)) {
            return StoreError{StoreError::Kind::Failed, "the exchange's stamps ran out"};
        }
        version = state.version + 1;
        return StatusOf(mConnection.Run(
            *mBump, PgParams().Add(at.uniqueId).Add(at.slot).Add(stamp).Add(changedAt).Add(version),
            "cannot bump the offer"));
    });
    if (refused) {
        return nullptr;
    }
    if (!bumped) {
        return bumped.Error();
    }
    mVersion = version;
    mNewestStamp = stamp;
    return &mIndex.Renew(*mIndex.Find(at.slot, at.uniqueId), stamp, changedAt);
}

StoreStatus PgExchangeStore::Delete(const std::vector<Address>& offers, const State& state,
                                    const char* what) {
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> slots;
    for (const Address& offer : offers) {
        ids.push_back(offer.uniqueId);
        slots.push_back(offer.slot);
    }
    return StatusOf(mConnection.Run(
        *mDelete, PgParams().AddArray(ids).AddArray(slots).Add(state.version), what));
}

void PgExchangeStore::Forget(const std::vector<Address>& offers) {
    for (const Address& offer : offers) {
        if (const StoredOffer* gone = mIndex.Find(offer.slot, offer.uniqueId)) {
            mIndex.Remove(*gone);
        }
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
        return Delete(removed, state, "cannot delete the offer");
    });
    if (gone) {
        return Done{};
    }
    if (!deleted) {
        return deleted;
    }
    mVersion = version;
    Forget(removed);
    return Done{};
}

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
            version = state.version + static_cast<std::int64_t>(due.size());
            if (due.empty()) {
                return Done{};
            }
            if (auto deleted = Delete(due, state, "cannot remove expired offers"); !deleted) {
                return deleted;
            }
            return StatusOf(mConnection.Run(*mPrune, PgParams().Add(version - KeptChanges),
                                            "cannot prune the exchange's changes"));
        });
    if (!removed) {
        return removed.Error();
    }
    mVersion = version;
    Forget(due);
    return due.size();
}

} // namespace server
