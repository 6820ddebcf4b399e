#pragma once
// What planned research costs, by kind: the counts of a level record (AcademyItemLevel) under the
// names korvana-build reports them by. Every kind but the academy level adds up over the levels
// researched; the academy level is the highest any of them needs.
#include "academy/research/model/AcademyItem.h"

#include <QString>
#include <array>
#include <optional>

enum class ResearchCost {
    Food,
    Stone,
    Wood,
    Ore,
    Gold,
    Anima,
    Might,
    ArchaicTomes,
    Technolabes,
    Time,
    AcademyLevel,
};

/// Every kind, in the order the report lists them.
constexpr std::array<ResearchCost, 11> kResearchCosts = {
    ResearchCost::Food,  ResearchCost::Stone,        ResearchCost::Wood,
    ResearchCost::Ore,   ResearchCost::Gold,         ResearchCost::Anima,
    ResearchCost::Might, ResearchCost::ArchaicTomes, ResearchCost::Technolabes,
    ResearchCost::Time,  ResearchCost::AcademyLevel};

/// The report's name of `cost`: "food", "archaic_tomes", "academy_level".
QString ResearchCostName(ResearchCost cost);
/// The kind named `name` (as ResearchCostName writes it), nothing for any other text.
std::optional<ResearchCost> ResearchCostNamed(const QString& name);
/// The count of `cost` in `level` (seconds before any boost for the time).
qint64 CostCount(const AcademyItemLevel& level, ResearchCost cost);
