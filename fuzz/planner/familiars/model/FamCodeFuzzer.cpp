// Fuzz target: the familiar code, as the familiars planner applies it (a code typed in, saved, or
// carried by an offer) against the shipped familiars. The input's first byte chooses the mode;
// the rest is the code's text.
#include "fuzz/planner/RosterCodeChecks.h"
#include "planner/familiars/model/FamContent.h"
#include "planner/familiars/model/FamsModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const fuzz::RosterCodeInput input = fuzz::ReadRosterCodeInput(data, size);
    const Filter filter;
    fuzz::CheckRosterCode(fuzz::ShippedRoster<FamsModel>(LoadFamContent), input.mCode, input.mMode,
                          {filter, 0});
    return 0;
}
