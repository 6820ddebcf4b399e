#pragma once
// Made-up familiars for the familiars planner tests: familiar i gives infantry attack i + 1, has
// the skills Iron Hide and Swift Wings, and the war skill Battle Roar giving army attack 2; the
// familiars named donate are of the donate pact.
#include "RosterFixture.h"
#include "planner/familiars/model/FamsModel.h"

#include <memory>

namespace fams_fixture {

using roster_fixture::FilterOf;
using roster_fixture::IncludedIds;

constexpr int kInfantryAtk = 12;
constexpr int kRangedAtk = 13;
constexpr int kArmyAtk = 27;
constexpr int kMaxEnergy = 35;
constexpr int kNone = 97;

inline std::unique_ptr<Fam> MakeFam(int id, bool donate = false) {
    auto fam = std::make_unique<Fam>();
    fam->mId = id;
    fam->mIsDonate = donate;
    fam->mType = donate ? EnumFamType::Donate : static_cast<EnumFamType>(id % 6);
    fam->mParams = {{kInfantryAtk, static_cast<float>(id + 1)}};
    fam->mFamProps = {EnumFamProperty::IronHide, EnumFamProperty::SwiftWings};
    fam->mWarFamParam = EnumFamProperty::BattleRoar;
    fam->mWarParam = {kArmyAtk, 2.0f};
    return fam;
}

} // namespace fams_fixture
