#pragma once
// The exchange's offers in the lobby's SQLite database.

#include "server/Database.h"
#include "server/exchange/IndexedExchangeStore.h"

#include <memory>
#include <optional>

namespace server {

/// The offers in their table, with every offer but its texts and codes also in an OfferIndex that
/// answers the reads: it is loaded once at creation and changed after each commit. That holds
/// because the server is its file's only writer, which is also why a write's check needs no more
/// than the index. A listing, a change and a bump write the offer's row alone, one statement each:
/// the newest stamp and the highest unique id are those of the rows, and are kept in
/// `exchange_state` in the same unit as every removal, which could take them away. Inside a turn
/// the index changes with each unit and is changed back when the turn's commit fails
/// (`Database::OnUndo`). The database must outlive the store.
class SqliteExchangeStore final : public IndexedExchangeStore {
public:
    /// Prepares the statements and loads the offers; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteExchangeStore> Create(Database& database, std::string& error);

    StoreResult<protocol::messages::MarketOffer> Whole(const StoredOffer& stored) override;

    StoreResult<const StoredOffer*> List(const protocol::messages::MarketOffer& offer,
                                         std::int32_t changedAt, const WriteCheck& admit) override;
    StoreResult<bool> Change(const StoredOffer& stored,
                             const protocol::messages::MarketOffer& offer) override;
    StoreResult<const StoredOffer*> Bump(const StoredOffer& stored, std::int32_t changedAt,
                                         const OfferCheck& admit) override;
    StoreStatus Remove(const StoredOffer& stored) override;
    StoreResult<std::size_t> RemoveChangedBefore(std::int32_t cutoff, std::size_t limit) override;

private:
    explicit SqliteExchangeStore(Database& database) : mDatabase(database) {}
    bool Prepare(std::string& error);
    bool Load(std::string& error);
    /// Runs `statement` to its end; the failure, as `what` and why, when it does not get there.
    std::optional<StoreError> Run(Statement& statement, const char* what);
    /// Deletes the rows of `offers` in one unit with the newest stamp and the highest unique id, so
    /// neither is lost with them, and then from the index.
    std::optional<StoreError> RemoveKeepingTheMarks(std::span<const StoredOffer* const> offers,
                                                    const char* what);
    /// How to change the index and the marks back once `change` (of the offer at `slot` with
    /// `uniqueId`) is undone: `before` is the offer as it was, if it was there.
    void UndoLater(std::int32_t slot, std::int32_t uniqueId, std::optional<StoredOffer> before);

    Database& mDatabase;
    std::unique_ptr<Statement> mInsert;
    std::unique_ptr<Statement> mSaveState;
    std::unique_ptr<Statement> mChange;
    std::unique_ptr<Statement> mBump;
    std::unique_ptr<Statement> mDelete;
    std::unique_ptr<Statement> mTexts;
};

} // namespace server
