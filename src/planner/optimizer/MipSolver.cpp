#include "planner/optimizer/MipSolver.h"

#include <Cbc_C_Interface.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kShortestLimitSeconds = 0.01;

/// The solver's model, deleted with its owner.
struct CbcModelDeleter {
    void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};
using CbcModel = std::unique_ptr<Cbc_Model, CbcModelDeleter>;

/// `program` in the solver's column-wise form.
CbcModel Load(const MipProgram& program) {
    const std::vector<MipProgram::Column>& columns = program.Columns();
    const std::vector<MipProgram::Row>& rows = program.Rows();
    std::vector<std::vector<std::pair<int, double>>> byColumn(columns.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const MipTerm& term : rows[r].mTerms) {
            byColumn[static_cast<std::size_t>(term.mColumn)].emplace_back(static_cast<int>(r),
                                                                          term.mCoefficient);
        }
    }
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> indices;
    std::vector<double> values;
    std::vector<double> low;
    std::vector<double> high;
    std::vector<double> objective;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (const auto& [row, coefficient] : byColumn[c]) {
            indices.push_back(row);
            values.push_back(coefficient);
        }
        starts.push_back(static_cast<CoinBigIndex>(indices.size()));
        low.push_back(columns[c].mLow);
        high.push_back(columns[c].mHigh);
        objective.push_back(columns[c].mObjective);
    }
    std::vector<double> rowLow;
    std::vector<double> rowHigh;
    for (const MipProgram::Row& row : rows) {
        rowLow.push_back(row.mSense == MipSense::AtLeast ? row.mBound : -kInfinity);
        rowHigh.push_back(row.mSense == MipSense::AtMost ? row.mBound : kInfinity);
    }
    CbcModel model(Cbc_newModel());
    Cbc_setLogLevel(model.get(), 0);
    Cbc_loadProblem(model.get(), static_cast<int>(columns.size()), static_cast<int>(rows.size()),
                    starts.data(), indices.data(), values.data(), low.data(), high.data(),
                    objective.data(), rowLow.data(), rowHigh.data());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].mInteger) {
            Cbc_setInteger(model.get(), static_cast<int>(c));
        }
    }
    Cbc_setObjSense(model.get(), -1.0);
    return model;
}
} // namespace

int MipProgram::AddBinary(double objective) {
    mColumns.push_back({0.0, 1.0, objective, true});
    return ColumnCount() - 1;
}

int MipProgram::AddContinuous(double low, double high, double objective) {
    mColumns.push_back({low, high, objective, false});
    return ColumnCount() - 1;
}

void MipProgram::AddRow(std::vector<MipTerm> terms, MipSense sense, double bound) {
    std::erase_if(terms, [this](const MipTerm& term) {
        return term.mColumn < 0 || term.mColumn >= ColumnCount();
    });
    mRows.push_back({std::move(terms), sense, bound});
}

void MipProgram::SetObjective(int column, double objective) {
    if (column >= 0 && column < ColumnCount()) {
        mColumns[static_cast<std::size_t>(column)].mObjective = objective;
    }
}

MipSolution SolveMip(const MipProgram& program, double timeLimitSeconds,
                     const std::optional<std::vector<double>>& start) {
    MipSolution solution;
    if (program.ColumnCount() == 0) {
        // Nothing to choose: the empty solution is the only one.
        const bool feasible =
            std::all_of(program.Rows().begin(), program.Rows().end(), [](const auto& row) {
                return row.mSense == MipSense::AtMost ? row.mBound >= 0.0 : row.mBound <= 0.0;
            });
        solution.mStatus = feasible ? MipStatus::Optimal : MipStatus::Infeasible;
        return solution;
    }
    CbcModel model = Load(program);
    Cbc_setMaximumSeconds(model.get(), std::max(timeLimitSeconds, kShortestLimitSeconds));
    // Proven best means proven: the solver stops at its default relative gap otherwise.
    Cbc_setAllowableFractionGap(model.get(), 0.0);
    Cbc_setAllowableGap(model.get(), 1e-9);
    std::vector<int> startColumns;
    if (start && start->size() == program.Columns().size()) {
        for (int c = 0; c < program.ColumnCount(); ++c) {
            startColumns.push_back(c);
        }
        Cbc_setMIPStartI(model.get(), program.ColumnCount(), startColumns.data(), start->data());
    }
    Cbc_solve(model.get());

    if (Cbc_isProvenInfeasible(model.get())) {
        solution.mStatus = MipStatus::Infeasible;
        return solution;
    }
    const double* best = Cbc_bestSolution(model.get());
    if (!best) {
        solution.mStatus = MipStatus::NoSolution;
        return solution;
    }
    solution.mValues.assign(best, best + program.ColumnCount());
    for (std::size_t c = 0; c < solution.mValues.size(); ++c) {
        if (program.Columns()[c].mInteger) {
            solution.mValues[c] = std::round(solution.mValues[c]);
        }
        solution.mObjective += program.Columns()[c].mObjective * solution.mValues[c];
    }
    const bool optimal = Cbc_isProvenOptimal(model.get()) != 0;
    solution.mStatus = optimal ? MipStatus::Optimal : MipStatus::Stopped;
    solution.mBound = optimal
                          ? solution.mObjective
                          : std::max(solution.mObjective, Cbc_getBestPossibleObjValue(model.get()));
    return solution;
}
