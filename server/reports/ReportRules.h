#pragma once
// What a report of wrong data and a research correction may hold.

#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/Fix.h"
#include "server/translations/ShippedTexts.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace server {

/// The bounds of a report and of a correction. A correction's fields take what the app's
/// correction form lets a player enter; its page and node are not checked against the research
/// content, which the server does not read, but a node's name id must be a line of the shipped
/// research names.
struct ReportLimits {
    /// A report's text in UTF-8 bytes.
    static constexpr std::size_t TextBytes = protocol::messages::FixRequest::MaxTextBytes;
    static constexpr std::int32_t MaxAcademyLevel = 25;
    /// Each resource, tome, technolabe, might and anima count.
    static constexpr std::int32_t MaxCount = 999'999'999;
    /// 9999 days, 23 hours and 59 minutes, the longest time the form takes.
    static constexpr std::int32_t MaxTimeSeconds = 9999 * 86400 + 23 * 3600 + 59 * 60;
    static constexpr float MaxValue = 1'000'000'000.0f;
};

/// Why `report` cannot be stored; empty when it can. Its text must be 1 to TextBytes bytes of
/// UTF-8 without control characters but line feeds and tabs, its language an id of the engine's
/// numbering, its page 0 or more and its item -1 (none) or more.
std::string RefusalOf(const protocol::messages::FixRequest& report);

/// Why `correction` cannot be stored; empty when it can: the page 0 or more, the name ids lines of
/// the shipped research names (section 1), the level index 0 or more, the value a number from 0
/// to MaxValue, the academy level 0 to MaxAcademyLevel, the counts 0 to MaxCount, the time 0 to
/// MaxTimeSeconds, at most the form's prerequisite slots, and each prerequisite's level 0 or more.
std::string RefusalOf(const protocol::messages::AcademyItemFixRequest& correction,
                      const ShippedTexts& texts);

} // namespace server
