#pragma once
// What every loaded content record holds, whatever file it came from: the rules the loaders
// promise their callers.
#include "fuzz/Check.h"
#include "planner/content/ContentRecords.h"
#include "planner/content/ContentResult.h"

#include <QString>

namespace fuzz {

/// Every bonus names a property in range, never NONE.
template <std::size_t N> void CheckBonusLists(const std::array<ContentBonusList, N>& lists) {
    for (const ContentBonusList& list : lists) {
        for (const ContentBonus& bonus : list) {
            const auto property = static_cast<int>(bonus.mType);
            Check(property >= 0 && property < static_cast<int>(EnumItemProperty::COUNT) &&
                      bonus.mType != EnumItemProperty::NONE,
                  "a bonus names a property in range, never NONE");
        }
    }
}

/// Loading the same bytes twice gives the same answer, and a refusal names the file first.
template <typename T>
void CheckOutcome(const ContentResult<T>& result, const ContentResult<T>& again,
                  const QString& fileName) {
    Check(result.IsOk() == again.IsOk() && result.Error() == again.Error(),
          "the same bytes load the same way");
    Check(result.IsOk() == result.Error().isEmpty(), "a result has a value or a reason");
    Check(result.IsOk() || result.Error().startsWith(fileName + QStringLiteral(": ")),
          "a refusal names the file first");
}

} // namespace fuzz
