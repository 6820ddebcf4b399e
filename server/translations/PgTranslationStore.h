#pragma once
// Translations in a PostgreSQL database.

#include "server/postgres/PgLockedWrite.h"
#include "server/translations/TranslationStore.h"

#include <memory>

namespace server {

/// Translations in `translations`, as the embedded store keeps them. An addition takes the
/// translations' advisory lock before its check counts, so the hourly quotas hold across every
/// lobby process; the count of all users sums the seconds of `submission_seconds`, which the
/// insertions' triggers keep. The connection and the turns must outlive it.
class PgTranslationStore final : public TranslationStore {
public:
    /// Prepares the statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgTranslationStore> Create(PgConnection& connection, PgWriteTurns& turns,
                                                      std::string& error);

    StoreResult<bool> Add(std::int32_t userId, std::int32_t createdAt, const TextLine& line,
                          std::string_view text, const WriteCheck& admit) override;
    StoreResult<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) override;
    StoreResult<std::int64_t> CountAllSince(std::int32_t since) override;
    StoreResult<std::string> Accepted(const TextLine& line) override;
    StoreResult<std::vector<StoredTranslation>> AcceptedOf(std::int32_t language) override;
    StoreResult<std::vector<StoredTranslation>> List(std::optional<std::int32_t> language) override;
    StoreResult<bool> Hide(std::int64_t id) override;

private:
    PgTranslationStore(PgConnection& connection, PgWriteTurns& turns)
        : mConnection(connection), mLocked(turns) {}
    /// Every row of `query` (translation_id, user_id, created_at, language, section, entry, text,
    /// hidden).
    StoreResult<std::vector<StoredTranslation>> ReadAll(const PgStatement& query,
                                                        const PgParams& params);

    PgConnection& mConnection;
    PgLockedWrite mLocked;
    const PgStatement* mInsert = nullptr;
    const PgStatement* mCountSince = nullptr;
    const PgStatement* mCountAllSince = nullptr;
    const PgStatement* mAccepted = nullptr;
    const PgStatement* mAcceptedOf = nullptr;
    const PgStatement* mList = nullptr;
    const PgStatement* mHide = nullptr;
};

} // namespace server
