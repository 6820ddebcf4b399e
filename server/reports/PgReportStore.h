#pragma once
// Reports and research corrections in a PostgreSQL database.

#include "server/postgres/PgLockedWrite.h"
#include "server/reports/ReportStore.h"

#include <memory>

namespace server {

/// Reports in `reports` and corrections in `research_corrections`, as the embedded store keeps
/// them. An addition takes the reports' advisory lock before its check counts, so the hourly
/// quotas hold across every lobby process; the count of all users sums the seconds of
/// `submission_seconds`, which the insertions' triggers keep. The connection and the turns must
/// outlive it.
class PgReportStore final : public ReportStore {
public:
    /// Prepares the statements; null, with `error` set, when that fails.
    static std::unique_ptr<PgReportStore> Create(PgConnection& connection, PgWriteTurns& turns,
                                                 std::string& error);

    StoreResult<bool> AddReport(std::int32_t userId, std::int32_t createdAt,
                                const protocol::messages::FixRequest& report,
                                const WriteCheck& admit) override;
    StoreResult<bool> AddCorrection(std::int32_t userId, std::int32_t createdAt,
                                    const protocol::messages::AcademyItemFixRequest& correction,
                                    const WriteCheck& admit) override;
    StoreResult<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) override;
    StoreResult<std::int64_t> CountAllSince(std::int32_t since) override;
    StoreResult<std::vector<StoredReport>> Reports() override;
    StoreResult<std::vector<StoredCorrection>> Corrections() override;

private:
    PgReportStore(PgConnection& connection, PgWriteTurns& turns)
        : mConnection(connection), mLocked(turns) {}
    StoreResult<bool> Insert(const PgStatement& insertion, const PgParams& params,
                             const WriteCheck& admit, const char* what);

    PgConnection& mConnection;
    PgLockedWrite mLocked;
    const PgStatement* mInsertReport = nullptr;
    const PgStatement* mInsertCorrection = nullptr;
    const PgStatement* mCountSince = nullptr;
    const PgStatement* mCountAllSince = nullptr;
    const PgStatement* mReports = nullptr;
    const PgStatement* mCorrections = nullptr;
};

} // namespace server
