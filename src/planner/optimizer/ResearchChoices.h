#pragma once
// The research's part of a build program: for every node and each of its levels k, a column
// "holds at least level k", adding what level k adds to the value of level k - 1. A level is taken
// only with every prerequisite it has met, on any page. Budgets limit what the research costs from
// level 0 (the time shortened by the boost); an academy-level budget leaves out the levels that
// need a higher academy.
#include "academy/research/model/Academy.h"
#include "planner/optimizer/BuildGoals.h"
#include "planner/optimizer/PlannerChoices.h"

#include <unordered_map>
#include <vector>

class ResearchChoices : public PlannerChoices {
public:
    /// Builds the academy's sections when they are not built yet.
    ResearchChoices(Academy& academy, std::vector<ResearchBudget> budgets, float boost);

    void AddTo(BuildProgram& program) override;
    void ReadCurrent(std::vector<double>& values) const override;
    void Apply(const std::vector<double>& values) override;

    /// The most seconds before the boost whose boosted time is within `limit` seconds.
    static qint64 TimeBeforeBoost(qint64 limit, float boost);

private:
    void AddBudget(BuildProgram& program, const ResearchBudget& budget);
    /// The nodes with every prerequisite of theirs before them.
    std::vector<AcademyItem*> PrerequisitesFirst() const;

    Academy& mAcademy;
    std::vector<ResearchBudget> mBudgets;
    float mBoost;
    /// Every node, in section and code order, and per node the columns of levels 1, 2, ...
    std::vector<AcademyItem*> mNodes;
    std::unordered_map<const AcademyItem*, std::vector<int>> mLevels;
};
