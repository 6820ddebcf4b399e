#include "server/Logger.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

namespace server {

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, LogLevel>, 4> names{{
        {"error", LogLevel::Error},
        {"warn", LogLevel::Warn},
        {"info", LogLevel::Info},
        {"debug", LogLevel::Debug},
    }};
    for (const auto& [text, level] : names) {
        if (text == name) {
            return level;
        }
    }
    return std::nullopt;
}

void Logger::Log(LogLevel level, std::string_view text) {
    if (!Enabled(level)) {
        return;
    }
    static constexpr std::array<const char*, 4> labels{"ERROR", "WARN", "INFO", "DEBUG"};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // One write per line: std::cerr is unbuffered, so piecewise output would cost a system call
    // per piece and could interleave with other writers.
    std::string line;
    line.reserve(32 + text.size());
    line.append(stamp).append(" ").append(labels[static_cast<std::size_t>(level)]).append(" ");
    line.append(text).append("\n");
    // A write that failed once (a full disk) must not silence every later line.
    mSink.clear();
    mSink.write(line.data(), static_cast<std::streamsize>(line.size()));
    mSink.flush();
}

} // namespace server
