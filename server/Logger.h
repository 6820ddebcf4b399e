#pragma once
// One-line log records with a level, written to a stream.

#include <optional>
#include <ostream>
#include <string_view>

namespace server {

enum class LogLevel { Error, Warn, Info, Debug };

std::optional<LogLevel> ParseLogLevel(std::string_view name);

/// Writes "<UTC time> <LEVEL> <text>" lines to a stream it does not own, flushing each, and drops
/// lines above its level. Callers never pass secrets (tokens, salts, proofs, device ids).
/// Not thread-safe: one server thread logs.
class Logger {
public:
    Logger(std::ostream& sink, LogLevel level) : mSink(sink), mLevel(level) {}

    bool Enabled(LogLevel level) const { return level <= mLevel; }
    void Log(LogLevel level, std::string_view text);

    void Error(std::string_view text) { Log(LogLevel::Error, text); }
    void Warn(std::string_view text) { Log(LogLevel::Warn, text); }
    void Info(std::string_view text) { Log(LogLevel::Info, text); }
    void Debug(std::string_view text) { Log(LogLevel::Debug, text); }

private:
    std::ostream& mSink;
    LogLevel mLevel;
};

} // namespace server
