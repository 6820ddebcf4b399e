#pragma once
// Translations in the lobby's SQLite database.

#include "server/Database.h"
#include "server/translations/TranslationStore.h"

#include <memory>

namespace server {

/// Translations in `translations`, one row each with its hidden flag, through statements prepared
/// once. The database must outlive it.
class SqliteTranslationStore final : public TranslationStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteTranslationStore> Create(Database& database, std::string& error);

    bool Add(std::int32_t userId, std::int32_t createdAt, const TextLine& line,
             std::string_view text) override;
    std::optional<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) override;
    std::optional<std::string> Accepted(const TextLine& line) override;
    bool AcceptedOf(std::int32_t language, std::vector<StoredTranslation>& translations) override;
    bool List(std::optional<std::int32_t> language,
              std::vector<StoredTranslation>& translations) override;
    bool Hide(std::int64_t id) override;
    const std::string& LastError() const override { return mLastError; }

private:
    explicit SqliteTranslationStore(Database& database) : mDatabase(database) {}
    /// Reads every row of `query` (translation_id, user_id, created_at, language, section, entry,
    /// text, hidden) into `translations`.
    bool ReadAll(Statement& query, std::vector<StoredTranslation>& translations);

    Database& mDatabase;
    std::unique_ptr<Statement> mInsert;
    std::unique_ptr<Statement> mCountSince;
    std::unique_ptr<Statement> mAccepted;
    std::unique_ptr<Statement> mAcceptedOf;
    std::unique_ptr<Statement> mList;
    std::unique_ptr<Statement> mHide;
    std::string mLastError;
};

} // namespace server
