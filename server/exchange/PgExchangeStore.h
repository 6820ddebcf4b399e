#pragma once
// The exchange's offers in a PostgreSQL database that several lobby processes share.

#include "server/exchange/IndexedExchangeStore.h"
#include "server/postgres/PgConnection.h"
#include "server/postgres/PgWriteTurns.h"

#include <memory>
#include <optional>
#include <vector>

namespace server {

/// The offers in their table, and every offer but its texts and codes in an OfferIndex that answers
/// the reads, kept equal to the table while other processes write it too.
///
/// Every write takes the exchange's advisory lock (PgWriteTurns) first, so the writes of all
/// processes come one after the other, and holds it to its transaction's end: inside a turn, to the
/// turn's commit. So the versions, stamps and unique ids rise in the order in which writes commit:
/// a buyer who saw an offer's stamp has seen every offer of a smaller one that will ever be
/// committed, on every process, and a reader that follows the changes after a version misses none.
/// Each write numbers the offers it changes with the next versions in `offer_changes`, which tells
/// every listening process at its commit. A process brings its index up to the table by reading the
/// changes after the last version it has seen (each with the offer as it is now, or without one
/// when it is gone), or every offer when those changes are no longer kept: when told of a commit
/// (`CatchUp`, between requests), after a reconnect, and once a transaction has the lock, before
/// the write's check runs; a turn's later writes hold the lock already and find the exchange as its
/// own writes left it. So the check, the free slot and the next stamp and unique id come from the
/// exchange as it is, never from what one process last saw. The connection and the turns must
/// outlive the store.
class PgExchangeStore final : public IndexedExchangeStore {
public:
    /// Prepares the statements and loads the offers; null, with `error` set, when that fails.
    static std::unique_ptr<PgExchangeStore> Create(PgConnection& connection, PgWriteTurns& turns,
                                                   std::string& error);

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

    PgExchangeStore(PgConnection& connection, PgWriteTurns& turns)
        : mConnection(connection), mTurns(turns) {}
    bool Prepare(std::string& error);
    StoreResult<State> ReadState();
    /// Applies the changes after the index's version to it, or reloads it when they are not all
    /// kept.
    StoreStatus Follow(const char* what);
    StoreStatus Reload(const char* what);
    void Take(const State& state);
    /// A write: a unit that takes the exchange's lock and follows the changes unless its turn holds
    /// the lock already, then runs `write` (given the state; a StoreStatus, an error to undo it).
    template <typename Write> StoreStatus Locked(const char* what, Write write);
    /// Deletes `offers` as versions from `state.version`, in the unit under way.
    StoreStatus Delete(const std::vector<Address>& offers, const State& state);
    /// Removes `offers` from the index.
    void Forget(const std::vector<Address>& offers);
    /// Before a write changes the index: how to change it back when the turn is lost, taking away
    /// the offer `made` at its address and putting `before` back, with the state as it is now.
    void UndoLater(std::optional<Address> made, std::vector<StoredOffer> before);

    PgConnection& mConnection;
    PgWriteTurns& mTurns;
    const PgStatement* mReadState = nullptr;
    const PgStatement* mFollow = nullptr;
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
