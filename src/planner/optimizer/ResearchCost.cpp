#include "planner/optimizer/ResearchCost.h"

QString ResearchCostName(ResearchCost cost) {
    switch (cost) {
    case ResearchCost::Food:
        return QStringLiteral("food");
    case ResearchCost::Stone:
        return QStringLiteral("stone");
    case ResearchCost::Wood:
        return QStringLiteral("wood");
    case ResearchCost::Ore:
        return QStringLiteral("ore");
    case ResearchCost::Gold:
        return QStringLiteral("gold");
    case ResearchCost::Anima:
        return QStringLiteral("anima");
    case ResearchCost::Might:
        return QStringLiteral("might");
    case ResearchCost::ArchaicTomes:
        return QStringLiteral("archaic_tomes");
    case ResearchCost::Technolabes:
        return QStringLiteral("technolabes");
    case ResearchCost::Time:
        return QStringLiteral("time");
    case ResearchCost::AcademyLevel:
        return QStringLiteral("academy_level");
    }
    return QString();
}

std::optional<ResearchCost> ResearchCostNamed(const QString& name) {
    for (ResearchCost cost : kResearchCosts) {
        if (ResearchCostName(cost) == name) {
            return cost;
        }
    }
    return std::nullopt;
}

qint64 CostCount(const AcademyItemLevel& level, ResearchCost cost) {
    switch (cost) {
    case ResearchCost::Food:
        return level.mFood;
    case ResearchCost::Stone:
        return level.mStone;
    case ResearchCost::Wood:
        return level.mWood;
    case ResearchCost::Ore:
        return level.mOre;
    case ResearchCost::Gold:
        return level.mGold;
    case ResearchCost::Anima:
        return level.mAnima;
    case ResearchCost::Might:
        return level.mMight;
    case ResearchCost::ArchaicTomes:
        return level.mArchaicTome;
    case ResearchCost::Technolabes:
        return level.mTechnolabes;
    case ResearchCost::Time:
        return level.mTime;
    case ResearchCost::AcademyLevel:
        return level.mAcademyLevel;
    }
    return 0;
}
