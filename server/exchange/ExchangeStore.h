#pragma once
// The exchange's offers, kept between runs.

#include "protocol/messages/MarketOffer.h"
#include "server/StoreResult.h"
#include "server/WriteCheck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace server {

/// One offer the exchange keeps, from its listing until it is deleted or swept away.
struct StoredOffer {
    /// Its place in the exchange's table: a small number, taken again once the offer is gone.
    std::int32_t slot = -1;
    /// Its fields: the seller is `mUserId`, the update stamp `mUpdateTime`; `mExpireTime` is not
    /// kept (replies compute it from `changedAt`), and neither are the texts and codes, which only
    /// `ExchangeStore::Whole` reads: they are empty here.
    protocol::messages::MarketOffer offer;
    /// Wire seconds of the listing or the last bump; its expiry and the bump cooldown count from
    /// here. Never older than that of an offer with an older stamp, so offers expire in stamp
    /// order.
    std::int32_t changedAt = 0;
};

/// A rule a write of one offer checks inside its transaction (see WriteCheck), given the offer as
/// it then is: null when another writer removed it meanwhile.
using OfferCheck = std::function<bool(const StoredOffer* current)>;

/// The offers, behind an interface so another database can stand in (one serving several lobby
/// processes keeps the reads below as a cache that follows the database's change notices).
///
/// The reads that walk the exchange are answered from memory and never fail; a pointer they return
/// stays valid until the next write. What they hold of an offer is what lists and the buyer's walk
/// need (the addresses, stamps, seller and the numbers of the info form), never its texts and
/// codes, so the memory an exchange takes does not grow with what sellers write. Those are read
/// from the database when an offer is viewed or edited (`Whole`). Every write is committed before
/// the call returns (inside a turn of `WriteTurns`, with the turn's commit, which memory follows),
/// so a reply sent after it never announces what a crash could lose; a failing write changes
/// nothing, and each call's result says how that call went. The store gives the addresses and
/// stamps: slots are the smallest free ones, unique ids are never given twice, and stamps rise
/// strictly across the whole exchange, so no two offers ever share one. Calls come from the server
/// thread only.
///
/// Where several processes write one exchange, a write first brings the reads up to every other
/// process's writes, inside its transaction, so its check sees the exchange as it is; an offer a
/// write is given may be gone by then (removed elsewhere), and a pointer read before the write is
/// not used after it.
class ExchangeStore {
public:
    virtual ~ExchangeStore() = default;

    /// The newest stamp the exchange ever gave (deleted offers' included), -1 while none.
    virtual std::int32_t NewestUpdateStamp() const = 0;
    /// How many offers it keeps, live and expired.
    virtual std::size_t Size() const = 0;

    /// The offer at `slot` whose unique id is `uniqueId`; null when the pair names none.
    virtual const StoredOffer* Find(std::int32_t slot, std::int32_t uniqueId) const = 0;
    /// The offer with the newest stamp; null while the exchange is empty.
    virtual const StoredOffer* Newest() const = 0;
    /// The offer with the oldest stamp; null while the exchange is empty.
    virtual const StoredOffer* Oldest() const = 0;
    /// The offer whose stamp comes next below that of `offer`; null when it is the oldest.
    virtual const StoredOffer* Older(const StoredOffer& offer) const = 0;
    /// Every offer of `seller`, in no particular order.
    virtual std::span<const StoredOffer* const> OffersOf(std::int32_t seller) const = 0;
    /// How many offers of `seller` were listed or last bumped at `since` or later (changedAt): a
    /// count kept beside the offers, never a walk over them. Inside a write's transaction (its
    /// check) it counts the exchange as the write sees it.
    virtual std::int32_t OffersChangedSince(std::int32_t seller, std::int32_t since) = 0;
    /// `stored` with its texts and codes, read from the database.
    virtual StoreResult<protocol::messages::MarketOffer> Whole(const StoredOffer& stored) = 0;

    /// Lists `offer` (its seller in `mUserId`) as changed at `changedAt`, with a free slot, a new
    /// unique id and the next stamp (at least `changedAt`), when `admit` lets it; null when it does
    /// not.
    virtual StoreResult<const StoredOffer*> List(const protocol::messages::MarketOffer& offer,
                                                 std::int32_t changedAt,
                                                 const WriteCheck& admit = {}) = 0;
    /// Replaces the account of `stored` (every field of the add form but the ids) by that of
    /// `offer`; its addresses, seller, stamp and changedAt stay. False when the offer is gone.
    virtual StoreResult<bool> Change(const StoredOffer& stored,
                                     const protocol::messages::MarketOffer& offer) = 0;
    /// Gives `stored` the next stamp and `changedAt`, which puts it at the head of the exchange,
    /// when `admit` lets it (without a check, when the offer is still there); null when not.
    virtual StoreResult<const StoredOffer*> Bump(const StoredOffer& stored, std::int32_t changedAt,
                                                 const OfferCheck& admit = {}) = 0;
    /// Removes `stored`; one already gone is no error.
    virtual StoreStatus Remove(const StoredOffer& stored) = 0;
    /// Removes, oldest stamp first, up to `limit` offers changed before `cutoff`, in one commit;
    /// how many it removed.
    virtual StoreResult<std::size_t> RemoveChangedBefore(std::int32_t cutoff,
                                                         std::size_t limit) = 0;
};

} // namespace server
