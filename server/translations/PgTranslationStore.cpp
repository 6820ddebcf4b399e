/*
 * Stores players' translations in PostgreSQL and picks the accepted one for each line. Create
 * prepares every statement up front, and the other methods fill in parameters and run them on the
 * shared connection. Add goes through a locked write, so the caller's quota check and the
 * insertion happen under one lock. No accepted flag is stored: the accepted text is the visible
 * row with the highest id. Hiding a row therefore brings back the one before it.
 */
#include "server/translations/PgTranslationStore.h"

namespace server {

std::unique_ptr<PgTranslationStore>
PgTranslationStore::Create(PgConnection& connection, PgWriteTurns& turns, std::string& error) {
    std::unique_ptr<PgTranslationStore> store(new PgTranslationStore(connection, turns));
    store->mInsert = connection.Prepare(
        "INSERT INTO translations (user_id, created_at, language, section, entry, text) "
        "VALUES ($1, $2, $3, $4, $5, $6)",
        error);
    // The user's count reads the translations themselves, while the count of all users sums
    // ready-made totals per second and so need not visit each row.
    store->mCountSince = connection.Prepare(
        "SELECT COUNT(*) FROM translations WHERE user_id = $1 AND created_at >= $2", error);
    // SUM over no rows yields NULL, which COALESCE turns into 0 for a quiet period.
    store->mCountAllSince = connection.Prepare(
        "SELECT COALESCE(SUM(count), 0) FROM submission_seconds WHERE kind = 1 AND second >= $1",
        error);
    store->mAccepted = connection.Prepare(
        "SELECT text FROM translations WHERE language = $1 AND section = $2 AND entry = $3 "
        "AND NOT hidden ORDER BY translation_id DESC LIMIT 1",
        error);
    // DISTINCT ON keeps the first row of each (section, entry) group, and the descending id makes
    // that the newest. With visible rows 4 and 9 for one line, 9 is returned; once 9 is hidden, 4
    // is. The ORDER BY must begin with the DISTINCT ON columns, or PostgreSQL rejects the query.
    store->mAcceptedOf = connection.Prepare(
        "SELECT DISTINCT ON (section, entry) translation_id, user_id, created_at, language, "
        "section, entry, text, hidden FROM translations WHERE language = $1 AND NOT hidden "
        "ORDER BY section, entry, translation_id DESC",
        error);
    // A NULL parameter makes the first condition true for every row and so lists all languages.
    // The cast gives the parameter a type where IS NULL offers nothing to infer one from. Hidden
    // rows are listed too.
    store->mList = connection.Prepare(
        "SELECT translation_id, user_id, created_at, language, section, entry, text, hidden "
        "FROM translations WHERE $1::integer IS NULL OR language = $1 "
        "ORDER BY created_at DESC, translation_id DESC",
        error);
    store->mHide = connection.Prepare(
        "UPDATE translations SET hidden = true WHERE translation_id = $1", error);
    if (!store->mInsert || !store->mCountSince || !store->mCountAllSince || !store->mAccepted ||
        !store->mAcceptedOf || !store->mList || !store->mHide) {
        return nullptr;
    }
    return store;
}

StoreResult<bool> PgTranslationStore::Add(std::int32_t userId, std::int32_t createdAt,
                                          const TextLine& line, std::string_view text,
                                          const WriteCheck& admit) {
    // Built before the lock is requested, which keeps that work out of the locked section. The
    // insertion lambda refers to it, so it must live until Run returns.
    const PgParams params = PgParams()
                                .Add(userId)
                                .Add(createdAt)
                                .Add(line.language)
                                .Add(line.section)
                                .Add(line.entry)
                                .Add(text);
    // One lock for every sender: the quota of all users counts them all.
    return mLocked.Run(
        PgLock::Translations, 0, admit, "cannot add translation", [&]() -> StoreStatus {
            // Runs inside the locked write after `admit`; its error is passed on as the status, so
            // a failed insertion is not reported as added.
            const auto inserted = mConnection.Run(*mInsert, params, "cannot add translation");
            return inserted ? StoreStatus(Done{}) : StoreStatus(inserted.Error());
        });
}

StoreResult<std::int64_t> PgTranslationStore::CountSince(std::int32_t userId, std::int32_t since) {
    return mConnection.Count(*mCountSince, PgParams().Add(userId).Add(since),
                             "cannot count translations");
}

StoreResult<std::int64_t> PgTranslationStore::CountAllSince(std::int32_t since) {
    return mConnection.Count(*mCountAllSince, PgParams().Add(since), "cannot count translations");
}

StoreResult<std::string> PgTranslationStore::Accepted(const TextLine& line) {
    const auto found =
        mConnection.Run(*mAccepted, PgParams().Add(line.language).Add(line.section).Add(line.entry),
                        "cannot find translation");
    if (!found) {
        return found.Error();
    }
    // No visible row is a normal result, not an error: callers get an empty string when the line
    // has no accepted translation.
    return found->Rows() == 0 ? std::string() : found->Text(0, 0);
}

StoreResult<std::vector<StoredTranslation>> PgTranslationStore::AcceptedOf(std::int32_t language) {
    return ReadAll(*mAcceptedOf, PgParams().Add(language));
}

StoreResult<std::vector<StoredTranslation>>
PgTranslationStore::List(std::optional<std::int32_t> language) {
    PgParams params;
    // The statement expects exactly one parameter in either case, so a missing language must be
    // sent as an explicit null.
    if (language) {
        params.Add(*language);
    } else {
        params.AddNull();
    }
    return ReadAll(*mList, params);
}

StoreResult<bool> PgTranslationStore::Hide(std::int64_t id) {
    const auto hidden = mConnection.Run(*mHide, PgParams().Add(id), "cannot hide translation");
    if (!hidden) {
        return hidden.Error();
    }
    // False means that no row has this id. Hiding a row that is already hidden still returns true,
    // because the UPDATE matches on the id alone and counts the row again.
    return hidden->Changed() > 0;
}

StoreResult<std::vector<StoredTranslation>> PgTranslationStore::ReadAll(const PgStatement& query,
                                                                        const PgParams& params) {
    const auto rows = mConnection.Run(query, params, "cannot read translations");
    if (!rows) {
        return rows.Error();
    }
    std::vector<StoredTranslation> translations;
    for (int row = 0; row < rows->Rows(); ++row) {
        // Fields are filled by position, the nested braces being the line's language, section and
        // entry. Both queries passed here must select the same eight columns in this order.
        translations.push_back({rows->Int64(row, 0),
                                rows->Int(row, 1),
                                rows->Int(row, 2),
                                {rows->Int(row, 3), rows->Int(row, 4), rows->Int(row, 5)},
                                rows->Text(row, 6),
                                rows->Bool(row, 7)});
    }
    return translations;
}

} // namespace server
