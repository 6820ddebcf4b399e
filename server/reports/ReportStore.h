#pragma once
// Players' reports of wrong data and their corrections of research levels, kept between runs.

#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/Fix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// A report as kept: who sent it and when (wire seconds), and what it said.
struct StoredReport {
    std::int64_t id = 0;
    std::int32_t userId = -1;
    std::int32_t createdAt = 0;
    protocol::messages::FixRequest report;
};

/// A research correction as kept: who sent it and when, and the whole record it carried.
struct StoredCorrection {
    std::int64_t id = 0;
    std::int32_t userId = -1;
    std::int32_t createdAt = 0;
    protocol::messages::AcademyItemFixRequest correction;
};

/// The reports and corrections, behind an interface so another database can stand in. Every
/// addition is committed before the call returns, so the acknowledgement sent after it never
/// announces what a crash could lose. Calls come from one thread at a time. Each call clears
/// `LastError()` first; a failing call returns false (or std::nullopt), changes nothing and leaves
/// `LastError()` saying why.
class ReportStore {
public:
    virtual ~ReportStore() = default;

    virtual bool AddReport(std::int32_t userId, std::int32_t createdAt,
                           const protocol::messages::FixRequest& report) = 0;
    virtual bool AddCorrection(std::int32_t userId, std::int32_t createdAt,
                               const protocol::messages::AcademyItemFixRequest& correction) = 0;
    /// Reports and corrections together that `userId` sent at `since` or later.
    virtual std::optional<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) = 0;

    /// Every report, newest first, replacing what `reports` held.
    virtual bool Reports(std::vector<StoredReport>& reports) = 0;
    /// Every correction, newest first, replacing what `corrections` held.
    virtual bool Corrections(std::vector<StoredCorrection>& corrections) = 0;

    virtual const std::string& LastError() const = 0;
};

} // namespace server
