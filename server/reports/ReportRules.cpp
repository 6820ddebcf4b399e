/*
 * Decides whether a submitted report or correction may be stored, answering with a reason in words
 * or with an empty string for acceptance. Both overloads test field by field and return at the
 * first failure, so a record with several bad fields is refused for the earliest one tested. They
 * change nothing and share no state; the correction's check also looks up name ids in the shipped
 * tables.
 */
#include "server/reports/ReportRules.h"

#include "server/Utf8.h"

#include <cmath>

namespace server {

namespace {

using protocol::messages::AcademyItemFixRequest;

constexpr std::int32_t ResearchNamesSection = 1;

/// The correction's whole-number fields bounded by MaxCount, with their names for the refusal.
constexpr std::pair<const char*, std::int32_t AcademyItemFixRequest::*> CountFields[] = {
    {"food", &AcademyItemFixRequest::food},
    {"stone", &AcademyItemFixRequest::stone},
    {"wood", &AcademyItemFixRequest::wood},
    {"ore", &AcademyItemFixRequest::ore},
    {"gold", &AcademyItemFixRequest::gold},
    {"archaic tomes", &AcademyItemFixRequest::archaicTomes},
    {"anima", &AcademyItemFixRequest::anima},
    {"might", &AcademyItemFixRequest::might},
    {"technolabes", &AcademyItemFixRequest::technolabes},
};

bool Within(std::int32_t value, std::int32_t min, std::int32_t max) {
    return value >= min && value <= max;
}

std::string OutOfRange(const char* name, std::int32_t value) {
    return std::string(name) + " " + std::to_string(value) + " out of range";
}

} // namespace

std::string RefusalOf(const protocol::messages::FixRequest& report) {
    if (std::string refusal =
            TextRefusal(report.text, 1, ReportLimits::TextBytes, TextLayout::Paragraphs);
        !refusal.empty()) {
        return refusal;
    }
    // Valid ids run from 0 to 42, one less than LanguageIdCount.
    if (!Within(report.language, 0, LanguageIdCount - 1)) {
        return OutOfRange("language", report.language);
    }
    if (report.page < 0) {
        return OutOfRange("page", report.page);
    }
    // -1 is let through because it stands for no item; -2 is the first value refused.
    if (report.itemId < -1) {
        return OutOfRange("item", report.itemId);
    }
    return {};
}

std::string RefusalOf(const AcademyItemFixRequest& correction, const ShippedTexts& texts) {
    // HasEntry also turns away a negative name id, so only the page needs its own sign test.
    if (correction.pageType < 0 || !texts.HasEntry(ResearchNamesSection, correction.nameId)) {
        return "node " + std::to_string(correction.pageType) + ":" +
               std::to_string(correction.nameId) + " names no research";
    }
    if (correction.levelIndex < 0) {
        return OutOfRange("level index", correction.levelIndex);
    }
    // The finite test is needed for NaN: every comparison with NaN is false, so the two range
    // tests alone would let it pass.
    if (!std::isfinite(correction.value) || correction.value < 0.0f ||
        correction.value > ReportLimits::MaxValue) {
        return "value " + std::to_string(correction.value) + " out of range";
    }
    if (!Within(correction.academyLevel, 0, ReportLimits::MaxAcademyLevel)) {
        return OutOfRange("academy level", correction.academyLevel);
    }
    // Each `field` is a pointer to member, so one loop reads all the counts from the record. A
    // food count of 1000000000 is one over the limit and gives "food 1000000000 out of range".
    for (const auto& [name, field] : CountFields) {
        if (!Within(correction.*field, 0, ReportLimits::MaxCount)) {
            return OutOfRange(name, correction.*field);
        }
    }
    // The limit works out at 863913600 + 82800 + 3540 = 863999940 seconds, which fits in 32 bits.
    if (!Within(correction.timeSeconds, 0, ReportLimits::MaxTimeSeconds)) {
        return OutOfRange("time", correction.timeSeconds);
    }
    // Checked before the loop, so an oversized list is refused without looking up its entries.
    if (correction.prerequisites.size() >
        static_cast<std::size_t>(AcademyItemFixRequest::PrerequisiteSlots)) {
        return std::to_string(correction.prerequisites.size()) + " prerequisites, over " +
               std::to_string(AcademyItemFixRequest::PrerequisiteSlots);
    }
    for (const auto& prerequisite : correction.prerequisites) {
        if (prerequisite.pageType < 0 ||
            !texts.HasEntry(ResearchNamesSection, prerequisite.nameId) || prerequisite.level < 0) {
            // Page 2, name 17 and level -1 give "prerequisite 2:17 level -1 names no research
            // level".
            return "prerequisite " + std::to_string(prerequisite.pageType) + ":" +
                   std::to_string(prerequisite.nameId) + " level " +
                   std::to_string(prerequisite.level) + " names no research level";
        }
    }
    return {};
}

} // namespace server
