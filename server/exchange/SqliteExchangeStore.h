#pragma once
// The exchange's offers in the lobby's SQLite database.

#include "server/Database.h"
#include "server/exchange/ExchangeStore.h"
#include "server/exchange/OfferIndex.h"

#include <memory>

namespace server {

/// The offers in their table, with every offer also in an OfferIndex that answers the reads: it is
/// loaded once at creation and changed after each commit. That holds because the server is its
/// file's only writer. A listing, a change and a bump write the offer's row alone, one statement
/// each: the newest stamp and the highest unique id are those of the rows, and are kept in
/// `exchange_state` in the same transaction as every removal, which could take them away. The
/// database must outlive the store.
class SqliteExchangeStore final : public ExchangeStore {
public:
    /// Prepares the statements and loads the offers; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteExchangeStore> Create(Database& database, std::string& error);

    std::optional<std::int32_t> NewestUpdateStamp() override { return mNewestStamp; }
    const StoredOffer* Find(std::int32_t slot, std::int32_t uniqueId) const override {
        return mIndex.Find(slot, uniqueId);
    }
    const StoredOffer* Newest() const override { return mIndex.Newest(); }
    const StoredOffer* Oldest() const override { return mIndex.Oldest(); }
    const StoredOffer* Older(const StoredOffer& offer) const override {
        return mIndex.Older(offer);
    }
    std::span<const StoredOffer* const> OffersOf(std::int32_t seller) const override {
        return mIndex.OffersOf(seller);
    }

    const StoredOffer* List(const protocol::messages::MarketOffer& offer,
                            std::int32_t changedAt) override;
    bool Change(const StoredOffer& stored, const protocol::messages::MarketOffer& offer) override;
    const StoredOffer* Bump(const StoredOffer& stored, std::int32_t changedAt) override;
    bool Remove(const StoredOffer& stored) override;
    std::optional<std::size_t> RemoveChangedBefore(std::int32_t cutoff, std::size_t limit) override;
    const std::string& LastError() const override { return mLastError; }

private:
    explicit SqliteExchangeStore(Database& database) : mDatabase(database) {}
    bool Prepare(std::string& error);
    bool Load(std::string& error);
    /// The stamp and changedAt the next listing or bump gets; false when the stamps ran out.
    bool NextStamp(std::int32_t& changedAt, std::int32_t& stamp);
    /// Runs `statement` to its end; false, with `LastError()` set to `what` and why, otherwise.
    bool Run(Statement& statement, const char* what);
    /// Runs `writes` inside one transaction; false, rolled back, when one of them fails.
    template <typename Writes> bool InTransaction(const char* what, Writes writes);
    /// Deletes the rows of `offers` in one transaction with the newest stamp and the highest unique
    /// id, so neither is lost with them.
    bool RemoveKeepingTheMarks(std::span<const StoredOffer* const> offers, const char* what);

    Database& mDatabase;
    std::unique_ptr<Statement> mInsert;
    std::unique_ptr<Statement> mSaveState;
    std::unique_ptr<Statement> mChange;
    std::unique_ptr<Statement> mBump;
    std::unique_ptr<Statement> mDelete;
    std::unique_ptr<Statement> mBegin;
    std::unique_ptr<Statement> mCommit;
    std::unique_ptr<Statement> mRollback;
    OfferIndex mIndex;
    std::int32_t mNewestStamp = -1;
    std::int32_t mLastUniqueId = -1;
    std::string mLastError;
};

} // namespace server
