/*
 * Stores players' translations in SQLite and works out the accepted one for each line from the
 * rows. Additions go through a submission log, which also answers the quota counts from memory
 * instead of querying the table. The accepted text is the row with the highest id that is not
 * hidden, so hiding one uncovers its predecessor. The statements are shared by all calls, so each
 * reading method, and Hide, holds a guard on its statement while using it.
 */
#include "server/translations/SqliteTranslationStore.h"

#include <sqlite3.h>

namespace server {

std::unique_ptr<SqliteTranslationStore> SqliteTranslationStore::Create(Database& database,
                                                                       std::string& error) {
    std::unique_ptr<SqliteTranslationStore> store(new SqliteTranslationStore(database));
    store->mInsert = database.Prepare(
        "INSERT INTO translations (user_id, created_at, language, section, entry, text) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        error);
    store->mAccepted = database.Prepare(
        "SELECT text FROM translations WHERE language = ?1 AND section = ?2 AND entry = ?3 "
        "AND hidden = 0 ORDER BY translation_id DESC LIMIT 1",
        error);
    // The inner query finds the highest visible id for the same language, section and entry, and
    // only the row with that id is kept. With rows 4 and 9 for one line, 9 is returned, or 4 once
    // 9 is hidden. The inner `hidden = 0` matters: without it a hidden newest row would leave the
    // line with no result at all.
    store->mAcceptedOf = database.Prepare(
        "SELECT translation_id, user_id, created_at, language, section, entry, text, hidden "
        "FROM translations AS t "
        "WHERE language = ?1 AND hidden = 0 AND translation_id = "
        "(SELECT MAX(translation_id) FROM translations AS u WHERE u.language = t.language "
        "AND u.section = t.section AND u.entry = t.entry AND u.hidden = 0) "
        "ORDER BY section, entry",
        error);
    // `?1` appears twice but is a single parameter; when it is NULL the filter lets every language
    // through. The id breaks ties between rows of the same second, newest first.
    store->mList = database.Prepare(
        "SELECT translation_id, user_id, created_at, language, "
        "section, entry, text, hidden FROM translations WHERE ?1 IS NULL OR language = ?1 "
        "ORDER BY created_at DESC, translation_id DESC",
        error);
    store->mHide =
        database.Prepare("UPDATE translations SET hidden = 1 WHERE translation_id = ?1", error);
    // The log is loaded only after all statements are ready. An empty table gives 0 as the newest
    // time.
    if (!store->mInsert || !store->mAccepted || !store->mAcceptedOf || !store->mList ||
        !store->mHide ||
        !store->mSent.Load("SELECT COALESCE(MAX(created_at), 0) FROM translations",
                           "SELECT user_id, created_at FROM translations WHERE created_at >= ?1",
                           error)) {
        return nullptr;
    }
    return store;
}

StoreResult<bool> SqliteTranslationStore::Add(std::int32_t userId, std::int32_t createdAt,
                                              const TextLine& line, std::string_view text,
                                              const WriteCheck& admit) {
    // Binding comes first because Insert receives the statement ready to run, together with the
    // check that may still decline it.
    mInsert->Bind(1, userId);
    mInsert->Bind(2, createdAt);
    mInsert->Bind(3, line.language);
    mInsert->Bind(4, line.section);
    mInsert->Bind(5, line.entry);
    mInsert->Bind(6, text);
    return mSent.Insert(*mInsert, admit, "cannot add translation", userId, createdAt);
}

StoreResult<std::int64_t> SqliteTranslationStore::CountSince(std::int32_t userId,
                                                             std::int32_t since) {
    return mSent.Recent().CountSince(userId, since);
}

StoreResult<std::int64_t> SqliteTranslationStore::CountAllSince(std::int32_t since) {
    return mSent.Recent().CountAllSince(since);
}

StoreResult<std::string> SqliteTranslationStore::Accepted(const TextLine& line) {
    const Statement::Use use(*mAccepted);
    mAccepted->Bind(1, line.language);
    mAccepted->Bind(2, line.section);
    mAccepted->Bind(3, line.entry);
    // LIMIT 1 allows one row at most, so a single step settles the result. The returned value is
    // built before the guard is destroyed, while the row can still be read.
    switch (mAccepted->Step()) {
    case SQLITE_ROW:
        return mAccepted->Text(0);
    case SQLITE_DONE:
        return std::string();
    default:
        return mDatabase.Failure("cannot find translation");
    }
}

StoreResult<std::vector<StoredTranslation>>
SqliteTranslationStore::AcceptedOf(std::int32_t language) {
    const Statement::Use use(*mAcceptedOf);
    mAcceptedOf->Bind(1, language);
    return ReadAll(*mAcceptedOf);
}

StoreResult<std::vector<StoredTranslation>>
SqliteTranslationStore::List(std::optional<std::int32_t> language) {
    const Statement::Use use(*mList);
    // SQLite treats an unbound parameter as NULL, which selects all languages. Resetting a
    // statement does not clear its bindings, so no language from an earlier call may still be
    // bound here.
    if (language) {
        mList->Bind(1, *language);
    }
    return ReadAll(*mList);
}

StoreResult<bool> SqliteTranslationStore::Hide(std::int64_t id) {
    const Statement::Use use(*mHide);
    mHide->Bind(1, id);
    // Set from inside the lambda, whose own return value carries only an error.
    bool found = false;
    if (auto failed =
            mDatabase.Atomically("cannot hide translation", [&]() -> std::optional<StoreError> {
                // An UPDATE without a RETURNING clause produces no rows, so success is SQLITE_DONE
                // at the first step.
                if (mHide->Step() != SQLITE_DONE) {
                    return mDatabase.Failure("cannot hide translation");
                }
                // Read straight after the step, before another write can replace the count. An
                // already hidden row still counts as changed, so false means only that the id is
                // unknown.
                found = mDatabase.Changes() > 0;
                return std::nullopt;
            })) {
        return *failed;
    }
    return found;
}

// The caller must have bound the parameters and must hold the guard until this returns; nothing
// here does either. The query has to select the eight columns in the order read below.
StoreResult<std::vector<StoredTranslation>> SqliteTranslationStore::ReadAll(Statement& query) {
    std::vector<StoredTranslation> translations;
    int step = SQLITE_ROW;
    while ((step = query.Step()) == SQLITE_ROW) {
        translations.push_back({query.Int64(0),
                                query.Int(1),
                                query.Int(2),
                                {query.Int(3), query.Int(4), query.Int(5)},
                                query.Text(6),
                                query.Int(7) != 0});
    }
    // An error midway drops the rows gathered so far, so a short list is never passed off as
    // complete.
    if (step != SQLITE_DONE) {
        return mDatabase.Failure("cannot read translations");
    }
    return translations;
}

} // namespace server
