/*
 * Writes reports and research corrections as rows and reads them back, with statements that Create
 * prepares once and the methods reuse. Both additions only build their parameters and hand them to
 * Insert, which runs check and insertion under one lock; the counts and lists go straight to the
 * connection without it. A correction's whole-number fields are walked through CorrectionCounts in
 * both directions, so that list, the INSERT and CorrectionListQuery must keep the same column
 * order.
 */
#include "server/reports/PgReportStore.h"

#include "server/reports/CorrectionColumns.h"

namespace server {

using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixRequest;

std::unique_ptr<PgReportStore> PgReportStore::Create(PgConnection& connection, PgWriteTurns& turns,
                                                     std::string& error) {
    std::unique_ptr<PgReportStore> store(new PgReportStore(connection, turns));
    store->mInsertReport =
        connection.Prepare("INSERT INTO reports (user_id, created_at, page, item_id, language, "
                           "text) VALUES ($1, $2, $3, $4, $5, $6)",
                           error);
    store->mInsertCorrection = connection.Prepare(
        "INSERT INTO research_corrections (user_id, created_at, page, name_id, level_index, "
        "value, academy_level, food, stone, wood, ore, gold, archaic_tomes, anima, might, "
        "time_seconds, technolabes, prerequisites) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18)",
        error);
    // Adds up both tables, so a user's reports and corrections count together. $1 and $2 each
    // appear twice, so only two parameters are sent; a row created exactly at $2 is counted.
    store->mCountSince = connection.Prepare(
        "SELECT (SELECT COUNT(*) FROM reports WHERE user_id = $1 AND created_at >= $2) + "
        "(SELECT COUNT(*) FROM research_corrections WHERE user_id = $1 AND created_at >= $2)",
        error);
    // SUM over no rows is null, so COALESCE turns a period without submissions into 0.
    store->mCountAllSince = connection.Prepare(
        "SELECT COALESCE(SUM(count), 0) FROM submission_seconds WHERE kind = 0 AND second >= $1",
        error);
    store->mReports = connection.Prepare(ReportListQuery, error);
    store->mCorrections = connection.Prepare(CorrectionListQuery, error);
    // The prepares above run without a check in between, and one null is enough to give the store
    // up. A store that is returned therefore has every statement, which is why the methods
    // dereference them unchecked.
    if (!store->mInsertReport || !store->mInsertCorrection || !store->mCountSince ||
        !store->mCountAllSince || !store->mReports || !store->mCorrections) {
        return nullptr;
    }
    return store;
}

// Reports and corrections share one lock and key, so two additions sent at once by different
// processes are checked one after the other and cannot both take the last place of a quota.
StoreResult<bool> PgReportStore::Insert(const PgStatement& insertion, const PgParams& params,
                                        const WriteCheck& admit, const char* what) {
    // One lock for every sender: the quota of all users counts them all.
    return mLocked.Run(PgLock::Reports, 0, admit, what, [&]() -> StoreStatus {
        const auto inserted = mConnection.Run(insertion, params, what);
        return inserted ? StoreStatus(Done{}) : StoreStatus(inserted.Error());
    });
}

// The parameters must follow the column order of mInsertReport, from user_id as $1 to text as $6.
StoreResult<bool> PgReportStore::AddReport(std::int32_t userId, std::int32_t createdAt,
                                           const FixRequest& report, const WriteCheck& admit) {
    return Insert(*mInsertReport,
                  PgParams()
                      .Add(userId)
                      .Add(createdAt)
                      .Add(report.page)
                      .Add(report.itemId)
                      .Add(report.language)
                      .Add(std::string_view(report.text)),
                  admit, "cannot add report");
}

StoreResult<bool> PgReportStore::AddCorrection(std::int32_t userId, std::int32_t createdAt,
                                               const AcademyItemFixRequest& correction,
                                               const WriteCheck& admit) {
    PgParams params;
    // These are $1 to $6. Widening the value from float to double is exact, so this step loses
    // nothing.
    params.Add(userId)
        .Add(createdAt)
        .Add(correction.pageType)
        .Add(correction.nameId)
        .Add(correction.levelIndex)
        .Add(static_cast<double>(correction.value));
    // The eleven counts fill $7 to $17, academy_level to technolabes, and leave $18 for the
    // prerequisites. A field added to the list shifts that last place, so the INSERT needs a
    // column and a parameter more.
    for (const auto field : CorrectionCounts) {
        params.Add(correction.*field);
    }
    params.Add(std::string_view(PrerequisitesText(correction.prerequisites)));
    return Insert(*mInsertCorrection, params, admit, "cannot add research correction");
}

StoreResult<std::int64_t> PgReportStore::CountSince(std::int32_t userId, std::int32_t since) {
    return mConnection.Count(*mCountSince, PgParams().Add(userId).Add(since),
                             "cannot count reports");
}

StoreResult<std::int64_t> PgReportStore::CountAllSince(std::int32_t since) {
    return mConnection.Count(*mCountAllSince, PgParams().Add(since), "cannot count reports");
}

StoreResult<std::vector<StoredReport>> PgReportStore::Reports() {
    const auto rows = mConnection.Run(*mReports, {}, "cannot read reports");
    if (!rows) {
        return rows.Error();
    }
    std::vector<StoredReport> reports;
    for (int row = 0; row < rows->Rows(); ++row) {
        // The numbers follow ReportListQuery: columns 0 to 2 are the row's id, user and time, 3 to
        // 6 the report itself.
        reports.push_back({rows->Int64(row, 0), rows->Int(row, 1), rows->Int(row, 2),
                           FixRequest{rows->Int(row, 3), rows->Int(row, 4), rows->Int(row, 5),
                                      rows->Text(row, 6)}});
    }
    return reports;
}

StoreResult<std::vector<StoredCorrection>> PgReportStore::Corrections() {
    const auto rows = mConnection.Run(*mCorrections, {}, "cannot read research corrections");
    if (!rows) {
        return rows.Error();
    }
    std::vector<StoredCorrection> corrections;
    for (int row = 0; row < rows->Rows(); ++row) {
        // The correction starts empty and is filled through the reference below, so every field
        // must be set before `stored` is moved into the list.
        StoredCorrection stored{rows->Int64(row, 0), rows->Int(row, 1), rows->Int(row, 2), {}};
        AcademyItemFixRequest& correction = stored.correction;
        correction.pageType = rows->Int(row, 3);
        correction.nameId = rows->Int(row, 4);
        correction.levelIndex = rows->Int(row, 5);
        correction.value = static_cast<float>(rows->Double(row, 6));
        // Columns 7 to 17 hold the counts in the order of CorrectionCounts; the loop leaves
        // `column` at 18, where the prerequisites stand.
        int column = 7;
        for (const auto field : CorrectionCounts) {
            correction.*field = rows->Int(row, column++);
        }
        correction.prerequisites = PrerequisitesOf(rows->Text(row, column));
        corrections.push_back(std::move(stored));
    }
    return corrections;
}

} // namespace server
