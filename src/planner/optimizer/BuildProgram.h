#pragma once
// A build as a mixed-integer program: a 0/1 column per choice the planners may make (an item in a
// slot, a jewel in a slot's sockets, a hero or familiar taken, a talent or research node holding at
// least a level), each with what it adds to the totals, and the rows that keep the planners' rules.
// The total of every property is then a constant (what stays whatever is chosen) plus the columns'
// additions, and the objective is the filter's weights over those totals.
//
// What a choice adds is given as a Totals, filled by the planners' own bonus code, so the program
// adds up the same bonus data the recompute does.
#include "planner/optimizer/BuildObjective.h"
#include "planner/optimizer/MipSolver.h"

#include <utility>
#include <vector>

class BuildProgram {
public:
    explicit BuildProgram(const PropertyWeights& weights) : mWeights(weights) {}

    /// A 0/1 choice that adds `adds` to the totals when taken; returns its column.
    int AddChoice(const Totals& adds);
    /// What stays in the totals whatever is chosen.
    void AddFixed(const Totals& adds);
    /// A planner's rule over its choices.
    void AddRow(std::vector<MipTerm> terms, MipSense sense, double bound) {
        mProgram.AddRow(std::move(terms), sense, bound);
    }

    /// The program with the weights as its objective (the constant left out: see
    /// FixedObjective).
    const MipProgram& Program() const { return mProgram; }
    /// The objective of the constant totals.
    double FixedObjective() const { return BuildObjective(mWeights, mFixed); }
    /// The terms of `property`'s total over the columns (its constant is FixedTotal).
    std::vector<MipTerm> TotalTerms(int property) const;
    double FixedTotal(int property) const { return mFixed.Value(property); }
    /// The total of `property` for column values `values`.
    double Total(int property, const std::vector<double>& values) const;

private:
    PropertyWeights mWeights;
    MipProgram mProgram;
    Totals mFixed;
    /// Per column, the properties it adds to and by how much.
    std::vector<std::vector<std::pair<int, double>>> mAdds;
};
