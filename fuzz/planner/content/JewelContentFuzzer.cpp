// Fuzz target: jewels.json as the jewel loader reads it. A file is either refused with a message
// naming it, or it yields each jewel kind exactly once with valid bonus lists.
#include "fuzz/planner/content/RecordChecks.h"
#include "planner/content/JewelContentLoader.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Check;
    const QByteArray json =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString fileName = QStringLiteral("jewels.json");
    const ContentResult<std::vector<JewelRecord>> result = ParseJewelCatalogue(json, fileName);
    fuzz::CheckOutcome(result, ParseJewelCatalogue(json, fileName), fileName);
    if (!result.IsOk()) {
        return 0;
    }
    std::set<int> kinds;
    for (const JewelRecord& jewel : result.Value()) {
        const auto kind = static_cast<int>(jewel.mType);
        Check(kind >= 0 && kind < static_cast<int>(EnumJewelType::COUNT), "a jewel kind in range");
        Check(kinds.insert(kind).second, "no jewel kind twice");
        fuzz::CheckBonusLists(jewel.mParams);
    }
    Check(kinds.size() == static_cast<std::size_t>(EnumJewelType::COUNT), "every kind is there");
    return 0;
}
