// Fuzz target: familiars.json as the familiar loader reads it. A file is either refused with a
// message naming it, or it yields familiars with the ids 0..n-1 once each, pacts and skills in
// range, and a war bonus only with a war skill.
#include "fuzz/planner/content/RecordChecks.h"
#include "planner/content/FamContentLoader.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Check;
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fileName = QStringLiteral("familiars.json");
    const ContentResult<std::vector<FamRecord>> result = ParseFamCatalogue(json, fileName);
    fuzz::CheckOutcome(result, ParseFamCatalogue(json, fileName), fileName);
    if (!result.IsOk()) {
        return 0;
    }
    std::set<int> ids;
    for (const FamRecord& fam : result.Value()) {
        Check(fam.mId >= 0 && fam.mId < static_cast<int>(result.Value().size()),
              "a familiar id below the number of familiars");
        Check(ids.insert(fam.mId).second, "no familiar id twice");
        Check(static_cast<int>(fam.mType) >= 0 && static_cast<int>(fam.mType) < FamTypeCount,
              "a pact in range");
        fuzz::CheckBonusLists(std::array<ContentBonusList, 1>{fam.mParams});
        for (EnumFamProperty skill : fam.mFamProps) {
            Check(static_cast<int>(skill) >= 0 && skill < EnumFamProperty::COUNT &&
                      skill != EnumFamProperty::None,
                  "a skill in range, never None");
        }
        Check(fam.mWarFamParam >= EnumFamProperty::IronHide &&
                  fam.mWarFamParam < EnumFamProperty::COUNT,
              "a war skill in range");
        const auto war = static_cast<int>(fam.mWarParam.mType);
        Check(war >= 0 && war < static_cast<int>(EnumItemProperty::COUNT), "a war bonus in range");
        Check(fam.mWarFamParam != EnumFamProperty::None ||
                  fam.mWarParam.mType == EnumItemProperty::NONE,
              "no war bonus without a war skill");
    }
    return 0;
}
