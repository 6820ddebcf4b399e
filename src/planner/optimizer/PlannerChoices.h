#pragma once
// One planner's part of a build program: the choices it may make as columns with the rows its
// rules need, its current state as values of those columns, and a solution put back into it.
// Made over one planner's model, which it refers to and changes only in Apply.
#include "planner/optimizer/BuildProgram.h"

#include <vector>

class PlannerChoices {
public:
    virtual ~PlannerChoices() = default;
    /// Adds the planner's columns and rows to `program`, and what the planner keeps whatever is
    /// chosen (its locked parts) to the program's constant.
    virtual void AddTo(BuildProgram& program) = 0;
    /// Writes the values of the planner's columns for its current state into `values` (one per
    /// column of the program).
    virtual void ReadCurrent(std::vector<double>& values) const = 0;
    /// Puts the choices of `values` into the planner: a solution of the program it was added to.
    virtual void Apply(const std::vector<double>& values) = 0;

protected:
    static bool IsTaken(const std::vector<double>& values, int column) {
        return column >= 0 && static_cast<std::size_t>(column) < values.size() &&
               values[static_cast<std::size_t>(column)] > 0.5;
    }
    static void Set(std::vector<double>& values, int column, bool taken) {
        if (column >= 0 && static_cast<std::size_t>(column) < values.size()) {
            values[static_cast<std::size_t>(column)] = taken ? 1.0 : 0.0;
        }
    }
};

/// What a level adds to the one below it for a talent or research node raising `property`, whose
/// whole value is `below` at the level below and `value` at the level.
inline Totals LevelStep(int property, float below, float value) {
    Totals adds;
    adds.Add(ItemProperty{property, value});
    adds.Add(ItemProperty{property, -below});
    return adds;
}

/// The columns "holds at least level k" of a talent or research node of `count` levels, k = 1 ..
/// count, each adding `step(k)` and each taken only with the one below it.
template <class Step> std::vector<int> AddLevels(BuildProgram& program, int count, Step&& step) {
    std::vector<int> levels;
    for (int level = 1; level <= count; ++level) {
        const int column = program.AddChoice(step(level));
        if (!levels.empty()) {
            program.AddRow({{column, 1.0}, {levels.back(), -1.0}}, MipSense::AtMost, 0.0);
        }
        levels.push_back(column);
    }
    return levels;
}

/// The terms of "the sum of `columns`", each times `coefficient`.
inline std::vector<MipTerm> SumOf(const std::vector<int>& columns, double coefficient = 1.0) {
    std::vector<MipTerm> terms;
    for (int column : columns) {
        terms.push_back({column, coefficient});
    }
    return terms;
}
