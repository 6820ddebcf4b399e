#pragma once
// Reports and research corrections in the lobby's SQLite database.

#include "server/Database.h"
#include "server/SqliteSubmissionLog.h"
#include "server/reports/ReportStore.h"

#include <memory>

namespace server {

/// Reports in `reports` and corrections in `research_corrections`, one row each, through
/// statements prepared once; a correction's prerequisites are one text of "page:name:level"
/// triples separated by spaces. Only the last hour's senders and times are kept in memory, for the
/// quotas (SqliteSubmissionLog). The database must outlive it.
class SqliteReportStore final : public ReportStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteReportStore> Create(Database& database, std::string& error);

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
    explicit SqliteReportStore(Database& database) : mDatabase(database), mSent(database) {}

    Database& mDatabase;
    SqliteSubmissionLog mSent;
    std::unique_ptr<Statement> mInsertReport;
    std::unique_ptr<Statement> mInsertCorrection;
    std::unique_ptr<Statement> mReports;
    std::unique_ptr<Statement> mCorrections;
};

} // namespace server
