#pragma once
// The exchange's offers in a PostgreSQL database that several lobby processes share.

#include "server/exchange/IndexedExchangeStore.h"
#include "server/postgres/PgConnection.h"

#include <memory>
#include <optional>

namespace server {

/// The offers in their table, and every offer but its texts and codes in an OfferIndex that answers
/// the reads, kept equal to the table while other processes write it too.
///
/// Every write locks the exchange's state row first, so the writes of all processes come one after
/// the other. Each one numbers the offers it changes with the next versions in `offer_changes`, in
/// its own transaction, which tells every listening process at its commit. A process brings its
/// index up to the table by reading the changes after the last version it has seen (each with the
/// offer as it is now, or without one when it is gone), or every offer when those changes are no
/// longer kept: when told of a commit (`CatchUp`, between requests), after a reconnect, and inside
/// each write, under the lock, before the write's check runs. So the check, the free slot and the
/// next stamp and unique id come from the exchange as it is, never from what one process last saw.
/// The connection must outlive the store.
class PgExchangeStore final : public IndexedExchangeStore {
public:
    /// Prepares the statements and loads the offers; null, with `error` set, when that fails.
    static std::unique_ptr<PgExchangeStore> Create(PgConnection& connection, std::string& error);

    StoreResult<protocol::messages::MarketOffer> Whole(const StoredOffer& stored) override;

    StoreResult<const StoredOffer*> List(const protocol::messages::MarketOffer& offer,
                                         std::int32_t changedAt, const WriteCheck& admit) override;
    StoreResult<bool> Change(const StoredOffer& stored,
                             const protocol::messages::MarketOffer& offer) override;
    StoreResult<const StoredOffer*> Bump(const StoredOffer& stored, std::int32_t changedAt,
                                         const OfferCheck& admit) override;
    StoreStatus Remove(const StoredOffer& stored) override;
    StoreResult<std::size_t> RemoveChangedBefore(std::int32_t cutoff, std::size_t limit) override;

    /// Brings the index up to every commit so far. A failure leaves it as it was, to be tried
    /// again: `Behind` tells.
    StoreStatus CatchUp();
    /// Whether the last catch-up failed (or a reconnect may have hidden changes).
    bool Behind() const { return mBehind; }
    void MarkBehind() { mBehind = true; }

private:
    /// The state row: the newest stamp, the highest unique id given and the last change's version.
    struct State {
        std::int32_t newestStamp = -1;
        std::int32_t lastUniqueId = -1;
        std::int64_t version = 0;
    };
    /// Where an offer a write is given is: its slot and unique id, which stay valid when the offer
    /// itself is replaced by a catch-up.
    struct Address {
        std::int32_t slot;
        std::int32_t uniqueId;
    };

    explicit PgExchangeStore(PgConnection& connection) : mConnection(connection) {}
    bool Prepare(std::string& error);
    StoreResult<State> ReadState(const PgStatement& query);
    /// Applies the changes up to `state` to the index, or reloads it.
    StoreStatus Follow(const State& state);
    StoreStatus Reload(const State& state);
    /// A write: in one transaction, locks the state row, follows it, then runs `write` (given the
    /// state; a StoreStatus, or false for nothing to write, which rolls back).
    template <typename Write> StoreStatus Locked(const char* what, Write write);
    /// Deletes `offers` as versions from `state.version`, in the open transaction.
    StoreStatus Delete(const std::vector<Address>& offers, const State& state, const char* what);
    void Forget(const std::vector<Address>& offers);

    PgConnection& mConnection;
    const PgStatement* mLockState = nullptr;
    const PgStatement* mReadState = nullptr;
    const PgStatement* mChangesSince = nullptr;
    const PgStatement* mAllOffers = nullptr;
    const PgStatement* mInsert = nullptr;
    const PgStatement* mChange = nullptr;
    const PgStatement* mBump = nullptr;
    const PgStatement* mDelete = nullptr;
    const PgStatement* mPrune = nullptr;
    const PgStatement* mTexts = nullptr;
    std::int64_t mVersion = 0;
    bool mBehind = false;
};

} // namespace server
