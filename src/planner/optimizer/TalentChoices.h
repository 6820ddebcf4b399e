#pragma once
// The talent trees' part of a build program: for every talent and each of its levels k, a column
// "holds at least level k" (so a level needs the one below it), adding what level k adds to the
// value of level k - 1. A talent takes a level only while its parent holds the level that unlocks
// it (and at least one, since the trees add nothing below a talent at level 0), and all levels
// together spend at most the talent points.
#include "academy/talents/model/TalentTrees.h"
#include "planner/optimizer/PlannerChoices.h"

#include <unordered_map>
#include <vector>

class TalentChoices : public PlannerChoices {
public:
    TalentChoices(TalentTrees& trees, int pointsLimit) : mTrees(trees), mPointsLimit(pointsLimit) {}

    void AddTo(BuildProgram& program) override;
    void ReadCurrent(std::vector<double>& values) const override;
    void Apply(const std::vector<double>& values) override;

private:
    TalentTrees& mTrees;
    int mPointsLimit;
    /// Per talent, the columns of levels 1, 2, ...
    std::unordered_map<const Talent*, std::vector<int>> mLevels;
};
