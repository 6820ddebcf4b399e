/*
 * Turns a correction's prerequisites into the text of one column and back: two of them become
 * "1:20:3 2:15:1", and an empty list becomes an empty text, which reads back as an empty list.
 */
#include "server/reports/CorrectionColumns.h"

#include <charconv>

namespace server {

using protocol::messages::AcademyItemFixPrerequisite;

std::string PrerequisitesText(const std::vector<AcademyItemFixPrerequisite>& prerequisites) {
    std::string text;
    for (const AcademyItemFixPrerequisite& prerequisite : prerequisites) {
        text += (text.empty() ? "" : " ") + std::to_string(prerequisite.pageType) + ":" +
                std::to_string(prerequisite.nameId) + ":" + std::to_string(prerequisite.level);
    }
    return text;
}

std::vector<AcademyItemFixPrerequisite> PrerequisitesOf(std::string_view text) {
    std::vector<AcademyItemFixPrerequisite> prerequisites;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        AcademyItemFixPrerequisite prerequisite;
        std::int32_t* const fields[] = {&prerequisite.pageType, &prerequisite.nameId,
                                        &prerequisite.level};
        bool whole = true;
        for (std::int32_t* field : fields) {
            // Reads one number, then steps over the single character after it, whichever separator
            // that is. In "5:7" the third field finds no digits, so the triple is dropped.
            const auto [next, error] = std::from_chars(at, end, *field);
            whole = whole && error == std::errc();
            at = next < end ? next + 1 : end;
        }
        if (whole) {
            prerequisites.push_back(prerequisite);
        }
    }
    return prerequisites;
}

} // namespace server
