#pragma once
// Translations in the lobby's SQLite database.

#include "server/Database.h"
#include "server/SqliteSubmissionLog.h"
#include "server/translations/TranslationStore.h"

#include <memory>

namespace server {

/// Translations in `translations`, one row each with its hidden flag, through statements prepared
/// once. Only the last hour's senders and times are kept in memory, for the quotas
/// (SqliteSubmissionLog). The database must outlive it.
class SqliteTranslationStore final : public TranslationStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteTranslationStore> Create(Database& database, std::string& error);

    StoreResult<bool> Add(std::int32_t userId, std::int32_t createdAt, const TextLine& line,
                          std::string_view text, const WriteCheck& admit) override;
    StoreResult<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) override;
    StoreResult<std::int64_t> CountAllSince(std::int32_t since) override;
    StoreResult<std::string> Accepted(const TextLine& line) override;
    StoreResult<std::vector<StoredTranslation>> AcceptedOf(std::int32_t language) override;
    StoreResult<std::vector<StoredTranslation>> List(std::optional<std::int32_t> language) override;
    StoreResult<bool> Hide(std::int64_t id) override;

private:
    explicit SqliteTranslationStore(Database& database) : mDatabase(database), mSent(database) {}
    /// Every row of `query` (translation_id, user_id, created_at, language, section, entry, text,
    /// hidden).
    StoreResult<std::vector<StoredTranslation>> ReadAll(Statement& query);

    Database& mDatabase;
    SqliteSubmissionLog mSent;
    std::unique_ptr<Statement> mInsert;
    std::unique_ptr<Statement> mAccepted;
    std::unique_ptr<Statement> mAcceptedOf;
    std::unique_ptr<Statement> mList;
    std::unique_ptr<Statement> mHide;
};

} // namespace server
