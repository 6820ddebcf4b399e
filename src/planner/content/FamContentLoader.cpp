/*
 * Turns the familiar list of a JSON text into records or the first problem found. Loading reads
 * the file and passes its bytes and name on to parsing, where ParseKeyedList runs the entry loop
 * and checks the ids while the lambda reads the remaining fields. The lambda may read on after a
 * failure, since the reader keeps the first message and ParseKeyedList tests for it before storing
 * the record.
 */
#include "planner/content/FamContentLoader.h"

#include "planner/content/EntryReader.h"

#include <algorithm>

using Fams = std::vector<FamRecord>;

namespace {
constexpr auto kNoSkill = static_cast<int32_t>(EnumFamProperty::None);
// None (65) lies inside 0..kLastSkill, so the range check alone lets it through and each field
// must decide whether to accept it.
constexpr auto kLastSkill = static_cast<int32_t>(EnumFamProperty::COUNT) - 1;
} // namespace

ContentResult<Fams> ParseFamCatalogue(const QByteArray& json, const QString& fileName) {
    return ParseKeyedList<FamRecord>(
        json, fileName, QStringLiteral("familiars"), QStringLiteral("familiar"),
        QStringLiteral("id"), 0, [](EntryReader& entry, int32_t id) {
            FamRecord fam;
            fam.mId = id;
            fam.mType =
                static_cast<EnumFamType>(entry.Number(QStringLiteral("pact"), 0, FamTypeCount - 1));
            fam.mIsDonate = entry.Flag(QStringLiteral("donate"));
            fam.mParams = entry.Bonuses(QStringLiteral("bonuses"));
            const std::vector<int32_t> skills =
                entry.NumberList(QStringLiteral("skills"), 0, kLastSkill);
            // For [3, 65] the search stops at index 1, so the message names skills[1].
            const auto none = std::find(skills.begin(), skills.end(), kNoSkill);
            if (none != skills.end()) {
                entry.Fail(QStringLiteral("skills[%1]: skill 65 (None) is not a skill")
                               .arg(none - skills.begin()));
            }
            for (int32_t skill : skills) {
                fam.mFamProps.push_back(static_cast<EnumFamProperty>(skill));
            }
            fam.mWarFamParam = static_cast<EnumFamProperty>(
                entry.Number(QStringLiteral("war_skill"), 0, kLastSkill));
            fam.mWarParam = entry.BonusOrNone(QStringLiteral("war_bonus"));
            // Compared only when every read succeeded, because a failed read leaves a default that
            // says nothing about the file. A war skill with bonus NONE is accepted.
            if (!entry.Failed() && fam.mWarFamParam == EnumFamProperty::None &&
                fam.mWarParam.mType != EnumItemProperty::NONE) {
                entry.Fail(QStringLiteral("war_bonus: a familiar without a war skill (65) has "
                                          "no war bonus (property 97)"));
            }
            return fam;
        });
}

ContentResult<Fams> LoadFamCatalogue(const QString& path) {
    return LoadContentFile<Fams>(path, ParseFamCatalogue);
}
