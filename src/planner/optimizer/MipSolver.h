#pragma once
// The one door to the mixed-integer solver (COIN-OR CBC): a program to maximise, made of columns
// (binary or continuous, each with its bounds and objective coefficient) and linear rows, solved
// within a time limit. Nothing else in the code sees the solver; a program is a plain value, so
// tests and tools build and read it without it.
//
// The answer is honest about what was proven: the best solution found, its objective and the
// solver's proven upper bound on any solution's objective. While both are equal the solution is
// proven best; when the time ran out first they may differ.
#include <optional>
#include <vector>

/// One coefficient of a row: `mCoefficient` times column `mColumn`.
struct MipTerm {
    int mColumn = 0;
    double mCoefficient = 0.0;
};

enum class MipSense { AtMost, AtLeast };

class MipProgram {
public:
    /// A 0/1 column; returns its index.
    int AddBinary(double objective);
    /// A column taking any value within low..high; returns its index.
    int AddContinuous(double low, double high, double objective);
    /// A row: the sum of `terms` at most (or at least) `bound`. Terms naming a column that does not
    /// exist are a programming fault and are left out.
    void AddRow(std::vector<MipTerm> terms, MipSense sense, double bound);
    /// Sets the objective coefficient of an existing column.
    void SetObjective(int column, double objective);

    int ColumnCount() const { return static_cast<int>(mColumns.size()); }
    /// Whether `values` (one per column) keeps every bound and row, up to rounding.
    bool Satisfies(const std::vector<double>& values) const;
    /// The objective of `values`.
    double Objective(const std::vector<double>& values) const;

    struct Column {
        double mLow = 0.0;
        double mHigh = 1.0;
        double mObjective = 0.0;
        bool mInteger = true;
    };
    struct Row {
        std::vector<MipTerm> mTerms;
        MipSense mSense = MipSense::AtMost;
        double mBound = 0.0;
    };
    const std::vector<Column>& Columns() const { return mColumns; }
    const std::vector<Row>& Rows() const { return mRows; }

private:
    std::vector<Column> mColumns;
    std::vector<Row> mRows;
};

enum class MipStatus {
    /// The solution is proven best.
    Optimal,
    /// The time ran out with a solution that may not be best (see the bound).
    Stopped,
    /// Proven: no solution meets every row.
    Infeasible,
    /// The time ran out before any solution was found.
    NoSolution,
};

struct MipSolution {
    MipStatus mStatus = MipStatus::NoSolution;
    /// The value of every column (empty without a solution).
    std::vector<double> mValues;
    /// The objective of mValues.
    double mObjective = 0.0;
    /// No solution's objective is above this (the solution's own objective when Optimal).
    double mBound = 0.0;
};

/// Maximises `program` within `timeLimitSeconds` (at least a hundredth of a second), on one
/// thread and without output. `start`, when given, is a solution known beforehand (the build as it
/// is): when it keeps every row and the solver finds nothing better in time, it is the answer.
MipSolution SolveMip(const MipProgram& program, double timeLimitSeconds,
                     const std::optional<std::vector<double>>& start = std::nullopt);
