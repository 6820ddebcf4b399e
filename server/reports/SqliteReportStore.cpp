/*
 * Keeps reports and corrections in two SQLite tables and answers quota counts from a submission
 * log that both tables share. Create prepares the four statements and then loads the log from the
 * stored rows. Additions bind their values and hand the statement to the log, which gets the quota
 * check, sender and time along with it. The listing methods step through their query and rebuild
 * the records by column position, so the column lists and the field order must change together.
 */
#include "server/reports/SqliteReportStore.h"

#include "server/reports/CorrectionColumns.h"

#include <sqlite3.h>

namespace server {

using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixRequest;

std::unique_ptr<SqliteReportStore> SqliteReportStore::Create(Database& database,
                                                             std::string& error) {
    // The constructor is private, which std::make_unique could not reach, hence the plain `new`.
    std::unique_ptr<SqliteReportStore> store(new SqliteReportStore(database));
    store->mInsertReport =
        database.Prepare("INSERT INTO reports (user_id, created_at, page, item_id, language, text) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                         error);
    // Parameters 1 to 6 are bound one by one in AddCorrection, 7 to 17 by its loop over
    // CorrectionCounts, and 18 is the prerequisites text. A new count column needs changes here,
    // in that list and in the list query.
    store->mInsertCorrection = database.Prepare(
        "INSERT INTO research_corrections (user_id, created_at, page, name_id, level_index, "
        "value, academy_level, food, stone, wood, ore, gold, archaic_tomes, anima, might, "
        "time_seconds, technolabes, prerequisites) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
        error);
    store->mReports = database.Prepare(ReportListQuery, error);
    store->mCorrections = database.Prepare(CorrectionListQuery, error);
    // Load comes last in the chain, so it runs only when all four statements were prepared. Its
    // first query finds the newest time in either table, or 0 when both are empty. The second uses
    // UNION ALL because plain UNION would merge two submissions by one user in the same second
    // into one, and the quota would count too few.
    if (!store->mInsertReport || !store->mInsertCorrection || !store->mReports ||
        !store->mCorrections ||
        !store->mSent.Load(
            "SELECT COALESCE(MAX(newest), 0) FROM (SELECT MAX(created_at) AS newest FROM reports "
            "UNION ALL SELECT MAX(created_at) FROM research_corrections)",
            "SELECT user_id, created_at FROM reports WHERE created_at >= ?1 "
            "UNION ALL SELECT user_id, created_at FROM research_corrections WHERE created_at >= ?1",
            error)) {
        return nullptr;
    }
    return store;
}

StoreResult<bool> SqliteReportStore::AddReport(std::int32_t userId, std::int32_t createdAt,
                                               const FixRequest& report, const WriteCheck& admit) {
    // All six parameters are bound anew on each call, so no value of an earlier report can slip
    // into this row.
    mInsertReport->Bind(1, userId);
    mInsertReport->Bind(2, createdAt);
    mInsertReport->Bind(3, report.page);
    mInsertReport->Bind(4, report.itemId);
    mInsertReport->Bind(5, report.language);
    mInsertReport->Bind(6, std::string_view(report.text));
    return mSent.Insert(*mInsertReport, admit, "cannot add report", userId, createdAt);
}

StoreResult<bool> SqliteReportStore::AddCorrection(std::int32_t userId, std::int32_t createdAt,
                                                   const AcademyItemFixRequest& correction,
                                                   const WriteCheck& admit) {
    Statement& insert = *mInsertCorrection;
    insert.Bind(1, userId);
    insert.Bind(2, createdAt);
    insert.Bind(3, correction.pageType);
    insert.Bind(4, correction.nameId);
    insert.Bind(5, correction.levelIndex);
    insert.Bind(6, static_cast<double>(correction.value));
    // The loop advances `column` from 7 through the eleven counts, academy_level to technolabes,
    // and leaves it at 18 for the prerequisites.
    int column = 7;
    for (const auto field : CorrectionCounts) {
        insert.Bind(column++, correction.*field);
    }
    // Held in a local so that the text behind the bound view lives until Insert has returned.
    const std::string prerequisites = PrerequisitesText(correction.prerequisites);
    insert.Bind(column, std::string_view(prerequisites));
    return mSent.Insert(insert, admit, "cannot add research correction", userId, createdAt);
}

// Counts reports and corrections together, since both kinds of addition go through `mSent`. The
// log holds only the last hour, so an earlier `since` does not reach older rows.
StoreResult<std::int64_t> SqliteReportStore::CountSince(std::int32_t userId, std::int32_t since) {
    return mSent.Recent().CountSince(userId, since);
}

StoreResult<std::int64_t> SqliteReportStore::CountAllSince(std::int32_t since) {
    return mSent.Recent().CountAllSince(since);
}

StoreResult<std::vector<StoredReport>> SqliteReportStore::Reports() {
    std::vector<StoredReport> reports;
    // The guard covers the whole read, including the early return on failure.
    const Statement::Use use(*mReports);
    int step = SQLITE_ROW;
    while ((step = mReports->Step()) == SQLITE_ROW) {
        reports.push_back(
            {mReports->Int64(0), mReports->Int(1), mReports->Int(2),
             FixRequest{mReports->Int(3), mReports->Int(4), mReports->Int(5), mReports->Text(6)}});
    }
    // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means the rows ran out. Other
    // codes discard what was read, so a caller never takes a partial list for the full one.
    if (step != SQLITE_DONE) {
        return mDatabase.Failure("cannot read reports");
    }
    return reports;
}

StoreResult<std::vector<StoredCorrection>> SqliteReportStore::Corrections() {
    std::vector<StoredCorrection> corrections;
    Statement& query = *mCorrections;
    const Statement::Use use(query);
    int step = SQLITE_ROW;
    while ((step = query.Step()) == SQLITE_ROW) {
        StoredCorrection stored{query.Int64(0), query.Int(1), query.Int(2), {}};
        AcademyItemFixRequest& correction = stored.correction;
        correction.pageType = query.Int(3);
        correction.nameId = query.Int(4);
        correction.levelIndex = query.Int(5);
        // A float widens to double exactly when bound, so narrowing that double again loses
        // nothing.
        correction.value = static_cast<float>(query.Double(6));
        int column = 7;
        // Must walk the same list in the same order as AddCorrection, or counts would land in the
        // wrong fields without an error.
        for (const auto field : CorrectionCounts) {
            correction.*field = query.Int(column++);
        }
        correction.prerequisites = PrerequisitesOf(query.Text(column));
        corrections.push_back(std::move(stored));
    }
    if (step != SQLITE_DONE) {
        return mDatabase.Failure("cannot read research corrections");
    }
    return corrections;
}

} // namespace server
