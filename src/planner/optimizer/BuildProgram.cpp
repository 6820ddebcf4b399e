/*
 * Turns what the choices add to the totals into objective coefficients and per-property terms.
 * AddChoice stores a choice's additions and its program column together, so position c in mAdds is
 * column c; TotalTerms and Total depend on that.
 */
#include "planner/optimizer/BuildProgram.h"

int BuildProgram::AddChoice(const Totals& adds) {
    std::vector<std::pair<int, double>> sparse;
    for (int p = 0; p < Totals::kCount; ++p) {
        // Zeros are dropped: a choice adding 3 to property 7 alone is kept as the single pair (7,
        // 3).
        if (adds.Value(p) != 0.0) {
            sparse.emplace_back(p, adds.Value(p));
        }
    }
    mAdds.push_back(std::move(sparse));
    return mProgram.AddBinary(BuildObjective(mWeights, adds));
}

void BuildProgram::AddFixed(const Totals& adds) {
    mFixed.Add(adds);
}

std::vector<MipTerm> BuildProgram::TotalTerms(int property) const {
    std::vector<MipTerm> terms;
    for (std::size_t c = 0; c < mAdds.size(); ++c) {
        for (const auto& [p, value] : mAdds[c]) {
            if (p == property) {
                terms.push_back({static_cast<int>(c), value});
            }
        }
    }
    return terms;
}

double BuildProgram::Total(int property, const std::vector<double>& values) const {
    double total = FixedTotal(property);
    for (const MipTerm& term : TotalTerms(property)) {
        // A column past the end of the values counts as 0.
        if (static_cast<std::size_t>(term.mColumn) < values.size()) {
            total += term.mCoefficient * values[static_cast<std::size_t>(term.mColumn)];
        }
    }
    return total;
}
