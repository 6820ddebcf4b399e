#pragma once
// The exchange's state kept between runs.

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// The exchange, behind an interface so another database can stand in; for now it holds the
/// newest update stamp that every login and every poll reports. Changes are committed before the
/// call returns; calls come from the server thread only. Each call clears `LastError()` first, and
/// a failing call returns std::nullopt or false and leaves `LastError()` saying why.
class ExchangeStore {
public:
    virtual ~ExchangeStore() = default;

    /// Newest update stamp of the exchange in wire seconds, -1 while none was recorded.
    virtual std::optional<std::int32_t> NewestUpdateStamp() = 0;
    /// Raises the newest update stamp (an older stamp leaves it as it is).
    virtual bool RecordUpdateStamp(std::int32_t stamp) = 0;

    virtual const std::string& LastError() const = 0;
};

} // namespace server
