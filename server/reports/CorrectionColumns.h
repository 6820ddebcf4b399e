#pragma once
// How a research correction is laid out in the columns of a database, whichever database it is.

#include "protocol/messages/AcademyItemFix.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The prerequisites as one text of "page:name:level" triples separated by spaces.
std::string
PrerequisitesText(const std::vector<protocol::messages::AcademyItemFixPrerequisite>& prerequisites);
/// The triples of a text PrerequisitesText wrote; a triple it cannot read is left out.
std::vector<protocol::messages::AcademyItemFixPrerequisite> PrerequisitesOf(std::string_view text);

/// The whole-number columns of a correction after its value, in the table's order.
inline constexpr std::int32_t protocol::messages::AcademyItemFixRequest::*CorrectionCounts[] = {
    &protocol::messages::AcademyItemFixRequest::academyLevel,
    &protocol::messages::AcademyItemFixRequest::food,
    &protocol::messages::AcademyItemFixRequest::stone,
    &protocol::messages::AcademyItemFixRequest::wood,
    &protocol::messages::AcademyItemFixRequest::ore,
    &protocol::messages::AcademyItemFixRequest::gold,
    &protocol::messages::AcademyItemFixRequest::archaicTomes,
    &protocol::messages::AcademyItemFixRequest::anima,
    &protocol::messages::AcademyItemFixRequest::might,
    &protocol::messages::AcademyItemFixRequest::timeSeconds,
    &protocol::messages::AcademyItemFixRequest::technolabes,
};

/// The operator's lists, newest first: the same statements on every database, for the reports and
/// the corrections read back in the columns above.
inline constexpr const char* ReportListQuery =
    "SELECT report_id, user_id, created_at, page, item_id, language, text FROM reports "
    "ORDER BY created_at DESC, report_id DESC";
inline constexpr const char* CorrectionListQuery =
    "SELECT correction_id, user_id, created_at, page, name_id, level_index, value, "
    "academy_level, food, stone, wood, ore, gold, archaic_tomes, anima, might, time_seconds, "
    "technolabes, prerequisites FROM research_corrections "
    "ORDER BY created_at DESC, correction_id DESC";

} // namespace server
