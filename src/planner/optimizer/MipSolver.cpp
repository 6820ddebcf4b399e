/*
 * Holds a maximisation program as plain columns and rows, and solves it with CBC. Columns must be
 * added before the rows that name them, since AddRow drops terms whose column does not exist yet;
 * Load and Satisfies then index by column without checking. SolveMip copies the program into a CBC
 * model, runs it, rounds the integer columns, and weighs the result against the caller's start.
 * Objectives are computed from the program's own coefficients, so both candidates are compared on
 * the same footing.
 */
#include "planner/optimizer/MipSolver.h"

#include <Cbc_C_Interface.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A zero or negative time limit is raised to this.
constexpr double kShortestLimitSeconds = 0.01;
/// How far a value may be off a bound or a whole number and still count as on it.
constexpr double kTolerance = 1e-9;
/// How far (relative) the solver's bound may stand above its solution for the solution to count
/// as proven best: the bound comes from linear programs solved in floating point.
constexpr double kProvenGap = 1e-6;

/// The solver's model, deleted with its owner.
struct CbcModelDeleter {
    void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};
using CbcModel = std::unique_ptr<Cbc_Model, CbcModelDeleter>;

/// `program` in the solver's column-wise form.
CbcModel Load(const MipProgram& program) {
    // The program stores terms by row while CBC wants them by column, so they are regrouped first.
    // Column c owns the entries from starts[c] up to starts[c + 1]. With column 0 in rows 0 and 2
    // and column 1 in row 1, starts is {0, 2, 3} and indices is {0, 2, 1}.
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
        // CBC takes a range per row, so the side a row does not limit is left infinite: "at most
        // 1" becomes -infinity to 1.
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
    // CBC minimises by default; -1 makes it maximise.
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
    // A row that loses all its terms is still kept: its sum is 0, which must meet the bound like
    // any other.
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

// Whole numbers are checked exactly, bounds and rows with a tolerance, so an integer column at
// 0.9999999 fails. The size check comes first because the row sums index the values by column.
bool MipProgram::Satisfies(const std::vector<double>& values) const {
    if (values.size() != mColumns.size()) {
        return false;
    }
    for (std::size_t c = 0; c < mColumns.size(); ++c) {
        const Column& column = mColumns[c];
        const bool whole = !column.mInteger || values[c] == std::round(values[c]);
        if (!whole || values[c] < column.mLow - kTolerance ||
            values[c] > column.mHigh + kTolerance) {
            return false;
        }
    }
    return std::all_of(mRows.begin(), mRows.end(), [&values](const Row& row) {
        double sum = 0.0;
        for (const MipTerm& term : row.mTerms) {
            sum += term.mCoefficient * values[static_cast<std::size_t>(term.mColumn)];
        }
        // The slack grows with the bound: 1e-6 for a bound of 1000, but never less than 1e-9.
        const double slack = kTolerance * std::max(1.0, std::abs(row.mBound));
        return row.mSense == MipSense::AtMost ? sum <= row.mBound + slack
                                              : sum >= row.mBound - slack;
    });
}

double MipProgram::Objective(const std::vector<double>& values) const {
    double objective = 0.0;
    for (std::size_t c = 0; c < mColumns.size() && c < values.size(); ++c) {
        objective += mColumns[c].mObjective * values[c];
    }
    return objective;
}

MipSolution SolveMip(const MipProgram& program, double timeLimitSeconds,
                     const std::optional<std::vector<double>>& start) {
    MipSolution solution;
    // A start of the wrong length or one that breaks a row is ignored without notice.
    const bool startHolds = start && program.Satisfies(*start);
    if (program.ColumnCount() == 0) {
        // Nothing to choose: the empty solution is the only one.
        solution.mStatus = program.Satisfies({}) ? MipStatus::Optimal : MipStatus::Infeasible;
        return solution;
    }
    // The start is not handed to the solver: CBC 2.10 can report a start it was given as proven
    // best while its own bound is better. It is weighed against the solver's answer instead.
    CbcModel model = Load(program);
    Cbc_setMaximumSeconds(model.get(), std::max(timeLimitSeconds, kShortestLimitSeconds));
    // Proven best means proven: the solver stops at its default relative gap otherwise.
    Cbc_setAllowableFractionGap(model.get(), 0.0);
    // This gap is absolute, in units of the objective, next to the relative one above.
    Cbc_setAllowableGap(model.get(), kTolerance);
    Cbc_solve(model.get());

    // Returns before the start is considered, so a proven infeasible program gives no values.
    if (Cbc_isProvenInfeasible(model.get())) {
        solution.mStatus = MipStatus::Infeasible;
        return solution;
    }
    const double* best = Cbc_bestSolution(model.get());
    const double bound = Cbc_getBestPossibleObjValue(model.get());
    if (best) {
        // The array belongs to the model, which is deleted on return, so the values are copied
        // out.
        solution.mValues.assign(best, best + program.ColumnCount());
        for (std::size_t c = 0; c < solution.mValues.size(); ++c) {
            if (program.Columns()[c].mInteger) {
                // The solver's integers are whole only within its own tolerance. Rounding
                // 0.9999999 to 1 gives callers exact choices, and the objective is computed after
                // it so that it matches the values returned.
                solution.mValues[c] = std::round(solution.mValues[c]);
            }
        }
        solution.mObjective = program.Objective(solution.mValues);
    }
    // On a tie the solver's solution stays; the start wins only with a strictly higher objective
    // or when the solver found nothing.
    if (startHolds && (!best || program.Objective(*start) > solution.mObjective)) {
        solution.mValues = *start;
        solution.mObjective = program.Objective(*start);
    }
    if (solution.mValues.empty()) {
        solution.mStatus = MipStatus::NoSolution;
        return solution;
    }
    // Both the solver's verdict and a small gap are required, measured against whichever solution
    // was kept. With an objective of 1000, a bound of 1000.0005 lies within the allowed 0.001 or
    // so and counts as proven, while 1000.01 gives Stopped.
    const bool proven = Cbc_isProvenOptimal(model.get()) != 0 &&
                        bound <= solution.mObjective + kProvenGap * std::max(1.0, std::abs(bound));
    solution.mStatus = proven ? MipStatus::Optimal : MipStatus::Stopped;
    // A proven solution serves as its own bound, which removes the rounding gap. Otherwise the
    // larger value is taken, so the bound never falls below the objective returned.
    solution.mBound = proven ? solution.mObjective : std::max(solution.mObjective, bound);
    return solution;
}
