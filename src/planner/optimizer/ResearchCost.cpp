/*
 * Ties each research cost kind to its report name and its field in a level record through one
 * table. Both name directions and CostCount search that table, so names and counts can't drift
 * apart.
 */
#include "planner/optimizer/ResearchCost.h"

#include <algorithm>

namespace {
struct CostField {
    ResearchCost mCost;
    const char* mName;
    // A pointer to member, so one lookup serves whichever field a kind uses.
    int32_t AcademyItemLevel::*mCount;
};

/// Every kind with its name and its count in a level record.
constexpr std::array<CostField, kResearchCosts.size()> kFields{{
    {ResearchCost::Food, "food", &AcademyItemLevel::mFood},
    {ResearchCost::Stone, "stone", &AcademyItemLevel::mStone},
    {ResearchCost::Wood, "wood", &AcademyItemLevel::mWood},
    {ResearchCost::Ore, "ore", &AcademyItemLevel::mOre},
    {ResearchCost::Gold, "gold", &AcademyItemLevel::mGold},
    {ResearchCost::Anima, "anima", &AcademyItemLevel::mAnima},
    {ResearchCost::Might, "might", &AcademyItemLevel::mMight},
    {ResearchCost::ArchaicTomes, "archaic_tomes", &AcademyItemLevel::mArchaicTome},
    {ResearchCost::Technolabes, "technolabes", &AcademyItemLevel::mTechnolabes},
    {ResearchCost::Time, "time", &AcademyItemLevel::mTime},
    {ResearchCost::AcademyLevel, "academy_level", &AcademyItemLevel::mAcademyLevel},
}};

// The result is dereferenced without an end check, so each enum value needs its row in kFields.
const CostField& FieldOf(ResearchCost cost) {
    return *std::find_if(kFields.begin(), kFields.end(),
                         [cost](const CostField& field) { return field.mCost == cost; });
}
} // namespace

QString ResearchCostName(ResearchCost cost) {
    return QString::fromLatin1(FieldOf(cost).mName);
}

// The match is exact, including case: "Food" gives nothing, "food" gives ResearchCost::Food.
std::optional<ResearchCost> ResearchCostNamed(const QString& name) {
    const auto field = std::find_if(kFields.begin(), kFields.end(), [&name](const CostField& f) {
        return name == QLatin1String(f.mName);
    });
    return field == kFields.end() ? std::nullopt : std::optional(field->mCost);
}

// The 32-bit count is widened to qint64, the type budget limits are compared in.
qint64 CostCount(const AcademyItemLevel& level, ResearchCost cost) {
    return level.*(FieldOf(cost).mCount);
}
