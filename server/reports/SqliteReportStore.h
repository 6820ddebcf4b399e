#pragma once
// Reports and research corrections in the lobby's SQLite database.

#include "server/Database.h"
#include "server/reports/ReportStore.h"

#include <memory>

namespace server {

/// Reports in `reports` and corrections in `research_corrections`, one row each, through
/// statements prepared once; a correction's prerequisites are one text of "page:name:level"
/// triples separated by spaces. Nothing is kept in memory. The database must outlive it.
class SqliteReportStore final : public ReportStore {
public:
    /// Prepares the statements on `database`; null, with `error` set, when that fails.
    static std::unique_ptr<SqliteReportStore> Create(Database& database, std::string& error);

    bool AddReport(std::int32_t userId, std::int32_t createdAt,
                   const protocol::messages::FixRequest& report) override;
    bool AddCorrection(std::int32_t userId, std::int32_t createdAt,
                       const protocol::messages::AcademyItemFixRequest& correction) override;
    std::optional<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) override;
    bool Reports(std::vector<StoredReport>& reports) override;
    bool Corrections(std::vector<StoredCorrection>& corrections) override;
    const std::string& LastError() const override { return mLastError; }

private:
    explicit SqliteReportStore(Database& database) : mDatabase(database) {}
    /// Steps an insertion to its end; false, with `LastError()` set, when it fails.
    bool Insert(Statement& insertion, const char* what);

    Database& mDatabase;
    std::unique_ptr<Statement> mInsertReport;
    std::unique_ptr<Statement> mInsertCorrection;
    std::unique_ptr<Statement> mCountSince;
    std::unique_ptr<Statement> mReports;
    std::unique_ptr<Statement> mCorrections;
    std::string mLastError;
};

} // namespace server
