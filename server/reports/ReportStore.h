#pragma once
// Players' reports of wrong data and their corrections of research levels, kept between runs.

#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/Fix.h"
#include "server/StoreResult.h"
#include "server/WriteCheck.h"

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
/// addition is committed before the call returns (inside a turn of `WriteTurns`, with the turn's
/// commit), so the acknowledgement sent after it never
/// announces what a crash could lose; a failing call changes nothing, and each call's result says
/// how that call went. Calls come from one thread at a time.
class ReportStore {
public:
    virtual ~ReportStore() = default;

    /// Adds `report` when `admit` lets it (it may count with the calls below); false when not.
    virtual StoreResult<bool> AddReport(std::int32_t userId, std::int32_t createdAt,
                                        const protocol::messages::FixRequest& report,
                                        const WriteCheck& admit = {}) = 0;
    virtual StoreResult<bool>
    AddCorrection(std::int32_t userId, std::int32_t createdAt,
                  const protocol::messages::AcademyItemFixRequest& correction,
                  const WriteCheck& admit = {}) = 0;
    /// Reports and corrections together that `userId` sent at `since` or later.
    virtual StoreResult<std::int64_t> CountSince(std::int32_t userId, std::int32_t since) = 0;
    /// Reports and corrections together that all users sent at `since` or later.
    virtual StoreResult<std::int64_t> CountAllSince(std::int32_t since) = 0;

    /// Every report, newest first.
    virtual StoreResult<std::vector<StoredReport>> Reports() = 0;
    /// Every correction, newest first.
    virtual StoreResult<std::vector<StoredCorrection>> Corrections() = 0;
};

} // namespace server
